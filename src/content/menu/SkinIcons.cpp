#include "content/menu/SkinIcons.h"

#include <algorithm>
#include <cmath>

#include "content/racers/RacerModel.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Snapshot.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {

namespace {

constexpr float kViewYaw = 32;        // degrees round from the racer's front: three-quarter view
constexpr float kViewPitch = 8;       // degrees looking down
constexpr float kFieldOfView = 28;    // a long lens: little perspective on a face
constexpr float kFrameHeight = 1.4f;  // model units shown top to bottom (head and shoulders)
constexpr float kDiscRadius = 0.46f;  // of the icon's size

// The round backdrop under the rendered racer: a soft radial gradient of the shirt colour,
// lighter in the middle. Where the racer covers it, the racer shows; above the disc's centre
// the racer may leave the disc, below it the disc cuts it off.
void Compose(Texture2D& icon, Color shirt) {
  const float size = static_cast<float>(icon.width());
  // A white, grey or black shirt would vanish into a disc of its own colour: lean those
  // towards a sky blue (light ones) or a cool grey (dark ones).
  float luminance = 0.3f * shirt.r + 0.59f * shirt.g + 0.11f * shirt.b;
  float chroma = std::max({shirt.r, shirt.g, shirt.b}) - std::min({shirt.r, shirt.g, shirt.b});
  Color tint = shirt;
  if (chroma < 0.3f && luminance > 0.6f) tint = Color::Lerp(shirt, Color::Hex(0x5b9bd5), 0.6f);
  if (chroma < 0.3f && luminance < 0.25f) tint = Color::Lerp(shirt, Color::Hex(0xa7b6c8), 0.65f);
  Color light = Color::Lerp(tint, Color::white(), 0.55f),
        edge = Color::Lerp(tint, Color::white(), 0.15f);
  for (int y = 0; y < icon.height(); ++y)
    for (int x = 0; x < icon.width(); ++x) {
      float u = (static_cast<float>(x) + 0.5f) / size - 0.5f;
      float v = (static_cast<float>(y) + 0.5f) / size - 0.5f;  // down the picture
      float d = std::hypot(u, v) / kDiscRadius;
      float disc = std::clamp((1 - d) * kDiscRadius * size + 0.5f, 0.f, 1.f);
      Color back = Color::Lerp(light, edge, std::clamp(d * d, 0.f, 1.f));
      Color racer = icon.GetPixel(x, y);
      float racerAlpha = v < 0 ? racer.a : racer.a * disc;
      float a = racerAlpha + disc * (1 - racerAlpha);
      auto mix = [&](float top, float bottom) {
        return a > 0 ? (top * racerAlpha + bottom * disc * (1 - racerAlpha)) / a : bottom;
      };
      icon.SetPixel(x, y,
                    Color(mix(racer.r, back.r), mix(racer.g, back.g), mix(racer.b, back.b), a));
    }
  icon.Apply();
}

}  // namespace

ModelPose::ModelPose(const GameObject& model) {
  std::vector<const Transform*> open = {&model.transform()};
  while (!open.empty()) {
    const Transform* t = open.back();
    open.pop_back();
    for (int i = 0; i < t->childCount(); ++i) {
      Transform* child = t->GetChild(i);
      parts_.push_back({Ref<Transform>(child), child->localPosition(), child->localScale(),
                        child->localRotation()});
      open.push_back(child);
    }
  }
}

void ModelPose::Apply() const {
  for (const Part& part : parts_) {
    Transform* t = part.transform.get();
    if (!t) continue;
    t->SetLocalPosition(part.position);
    t->SetLocalRotation(part.rotation);
    t->SetLocalScale(part.scale);
  }
}

SkinIconStudio::SkinIconStudio(int size) : size_(std::max(size, 8)) {
  // Hidden: the snapshot draws from it, the screen never does.
  GameObject* rig = GameObject::Create("SkinIconStudio");
  rig->SetActive(false);
  rig_ = rig;
  GameObject* cameraObject = GameObject::Create("IconCamera", &rig->transform());
  camera_ = cameraObject->AddComponent<Camera>();
  camera_->fieldOfView = kFieldOfView;
  camera_->nearClipPlane = 0.1f;
  camera_->farClipPlane = 20;
  camera_->backgroundColor = Color(1, 1, 1, 0);
  key_ = GameObject::Create("IconKeyLight", &rig->transform())->AddComponent<Light>();
  key_->color = Color::Hex(0xfff6ea);
  key_->intensity = 0.95f;
  key_->shadows = Light::Shadows::None;
  fill_ = GameObject::Create("IconFillLight", &rig->transform())->AddComponent<Light>();
  fill_->type = Light::Type::Point;
  fill_->color = Color::Hex(0xffd9b0);
  fill_->intensity = 0.55f;
  fill_->range = 8;
}

SkinIconStudio::~SkinIconStudio() {
  if (GameObject* rig = rig_.get()) Destroy(rig);
}

TexturePtr SkinIconStudio::Render(const GameObject& racer, const RacerSkin& skin) {
  auto icon = std::make_shared<Texture2D>(size_, size_);
  RenderInto(racer, skin, *icon);
  return icon;
}

void SkinIconStudio::RenderInto(const GameObject& racer, const RacerSkin& skin, Texture2D& icon) {
  if (icon.width() != size_ || icon.height() != size_) icon.Resize(size_, size_);
  const Transform& root = racer.transform();
  const Transform* model = root.Find(racer_paths::kModel);
  const Transform* head = root.Find(racer_paths::kHead);
  float scale = model ? model->lossyScale().y : 1.f;
  // Aim a little under the head's centre, so the shoulders come into the picture.
  Vector3 aim = head ? head->position() - root.up() * (0.1f * scale)
                     : root.position() + root.up() * (1.6f * scale);
  Quaternion turn = root.rotation() * Quaternion::Euler(kViewPitch, 180 + kViewYaw, 0);
  float distance = 0.5f * kFrameHeight * scale / std::tan(0.5f * kFieldOfView * 3.14159265f / 180);
  Transform& eye = camera_->transform();
  eye.SetRotation(turn);
  eye.SetPosition(aim - eye.forward() * distance);
  // Key light from above the camera's left, the fill from its right at face height.
  key_->transform().SetRotation(root.rotation() * Quaternion::Euler(38, 180 + kViewYaw - 40, 0));
  fill_->transform().SetPosition(aim + root.rotation() * Vector3{-1.6f, 0.2f, 1.4f} * scale);
  Snapshot shot{&racer, camera_, {key_, fill_}};
  RenderSnapshot(shot, icon);
  Compose(icon, skin.shirt);
  icon.releasePixelsOnUpload = true;  // finished: the device that shows it keeps the pixels
}

}  // namespace sprint
