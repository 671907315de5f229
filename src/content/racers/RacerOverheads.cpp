#include "content/racers/RacerOverheads.h"

#include <memory>

#include "camera/FollowTarget.h"
#include "camera/NearCameraLimit.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiBuilder.h"

namespace sprint {

GameObject* MakeNameTag(const std::string& name, bool isPlayer) {
  GameObject* canvas = ui::MakeWorldCanvas("NameTag", nullptr, {170, 48}, 190);
  ui::Panel(canvas, ui::Anchors::Fill(),
            isPlayer ? Color(0.1f, 0.35f, 0.8f, 0.75f) : Color(0, 0, 0, 0.4f), 24);
  Text* text = ui::Label(canvas, name, 34, ui::Anchors::Fill(),
                         isPlayer ? Color::Hex(0xffe066) : Color::white(), true);
  text->bestFit = true;
  text->outlineWidth = 2;
  auto* follow = canvas->AddComponent<FollowTarget>();
  // Just above the tallest hats: close to its racer, so that from the chase camera it does not
  // sit over the racer ahead. The leader's crown floats over the tag.
  follow->offset = {0, 2.4f, 0};
  follow->shouldFaceCamera = true;
  // Its size from the chase camera (about 7.5 m away) is the one to keep: a racer right in front
  // of the camera would otherwise carry a tag a third of the screen wide.
  canvas->AddComponent<NearCameraLimit>();
  return canvas;
}

Text* MakeBonusText(Animator** animator) {
  GameObject* holder = ui::MakeWorldCanvas("SneakyBonus", nullptr, {200, 110}, 160);
  auto* follow = holder->AddComponent<FollowTarget>();
  follow->offset = {0.7f, 2.9f, 0};
  follow->shouldFaceCamera = true;
  Text* text = ui::Label(holder, "0", 90, ui::Anchors::Fill(), Color::Hex(0xffc300), true);
  text->outlineWidth = 5;
  auto controller = std::make_shared<AnimatorController>();
  auto grow = std::make_shared<AnimationClip>("Grow", 0.3f);
  grow->ScaleKey("Label", 0, Vector3::one() * 0.6f)
      .ScaleKey("Label", 0.15f, Vector3::one() * 1.3f)
      .ScaleKey("Label", 0.3f, Vector3::one());
  controller->AddState("Rest", nullptr);
  controller->AddState("Grow", grow).loop = false;
  *animator = holder->AddComponent<Animator>(controller);
  return text;
}

}  // namespace sprint
