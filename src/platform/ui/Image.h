#pragma once
// A coloured rectangle, optionally textured (a whole texture or a sprite rectangle of it), with
// rounded corners, a vertical gradient, a soft drop shadow, and a horizontal fill for bars.
#include "platform/render/Texture2D.h"
#include "platform/ui/Graphic.h"

namespace sprint {

class Image : public Graphic {
 public:
  TexturePtr texture;
  UiRect uvRect{0, 0, 1, 1};  // the sprite's part of the texture (v down)
  bool preserveAspect = false;
  // Horizontal fill from the left: 0 shows nothing, 1 the whole image (progress bars).
  float fillAmount = 1;
  bool filled = false;
  float cornerRadius = 0;  // local units; rounded corners for panels and buttons
  // When set, the bottom edge takes this colour (a gentle shade looks finished).
  bool gradient = false;
  Color gradientBottom = Color::white();
  bool shadow = false;
  Color shadowColor{0.05f, 0.1f, 0.3f, 0.3f};
  Vector2 shadowOffset{0, -14};
  float shadowBlur = 36;

  void Populate(UiMesh& mesh, const UiBuildContext& context) override;
  // The rectangle actually drawn (after aspect and fill).
  UiRect drawnRect() const;

 protected:
  bool SameLookAsLastBuild() override;

 private:
  struct Look {
    TexturePtr texture;
    int textureWidth = 0, textureHeight = 0;
    UiRect uvRect;
    bool preserveAspect = false, filled = false, gradient = false, shadow = false;
    float fillAmount = 0, cornerRadius = 0, shadowBlur = 0;
    Color gradientBottom, shadowColor;
    Vector2 shadowOffset;
    bool operator==(const Look&) const = default;
  };
  Look lastLook_;
};

}  // namespace sprint
