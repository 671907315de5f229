#pragma once
// A portrait icon per skin, rendered once from the skin's own racer model in a small studio that
// never shows on screen: head and shoulders in a three-quarter view under a soft key light and a
// warm fill, on a round backdrop tinted with the skin's shirt colour (the head may rise above
// the disc). Without pixels to render (headless), an icon is the plain tinted disc.
#include <vector>
#include "content/racers/RacerSkins.h"

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Object.h"

namespace sprint {

class Camera;
class GameObject;
class Light;
class Transform;

// The local placement of every part under a model: taken as the model is built, it lets an icon
// rendered later show the pose it was built in, whatever the menu's animation did since.
class ModelPose {
 public:
  explicit ModelPose(const GameObject& model);
  void Apply() const;  // the parts still there go back to the placement taken

 private:
  struct Part {
    Ref<Transform> transform;
    Vector3 position, scale;
    Quaternion rotation;
  };
  std::vector<Part> parts_;
};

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
