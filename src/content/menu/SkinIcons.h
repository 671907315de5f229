#pragma once
// A portrait icon per skin, rendered once from the skin's own racer model in a small studio that
// never shows on screen: head and shoulders in a three-quarter view under a soft key light and a
// warm fill, on a round backdrop tinted with the skin's shirt colour (the head may rise above
// the disc). Without pixels to render (headless), an icon is the plain tinted disc.
#include "content/racers/RacerSkins.h"
#include "platform/Object.h"
#include "platform/render/Texture2D.h"

namespace sprint {

class Camera;
class GameObject;
class Light;

class SkinIconStudio {
 public:
  explicit SkinIconStudio(int size = 160);
  ~SkinIconStudio();  // takes the studio down
  SkinIconStudio(const SkinIconStudio&) = delete;
  SkinIconStudio& operator=(const SkinIconStudio&) = delete;

  // The icon of a racer model built by BuildRacerModel under `racer` (shown or hidden).
  TexturePtr Render(const GameObject& racer, const RacerSkin& skin);
  // The same, drawn into an icon made earlier (resized to the studio's size if it differs).
  void RenderInto(const GameObject& racer, const RacerSkin& skin, Texture2D& icon);
  int size() const { return size_; }

 private:
  int size_;
  Ref<GameObject> rig_;
  Camera* camera_ = nullptr;
  Light* key_ = nullptr;
  Light* fill_ = nullptr;
};

}  // namespace sprint
