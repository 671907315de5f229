/*
 * Keys the racers' clips in code and joins them into one animator controller. Each clip function
 * returns a new clip that turns limbs with Euler keys and moves the hips with position keys; Build
 * declares the parameters, adds the clips as states and then links the states.
 * RacerAnimatorController hands Build to SharedAsset, so racers share the result and a change to
 * it reaches them all. States and parameters are tied together by plain strings, so a renamed one
 * must change wherever it is used.
 */
#include "content/racers/RacerAnimations.h"

#include "content/racers/RacerModel.h"
#include "platform/scene/SharedAssets.h"

namespace sprint {

namespace {

using namespace racer_paths;

// The rest pose of the limbs, keyed at a time so a clip overrides only what it moves.
void RestPose(AnimationClip& c, float t) {
  // The arms hang 8 degrees out from the body, the angles BuildRacerModel also gives them, so an
  // unanimated model and the rest pose agree.
  c.EulerKey(kArmL, t, {0, 0, -8}).EulerKey(kArmR, t, {0, 0, 8});
  c.EulerKey(kLegL, t, {}).EulerKey(kLegR, t, {});
  c.EulerKey(kTorso, t, {}).EulerKey(kHead, t, {});
  // Hip keys are whole local positions, not offsets, so a clip that moves the hips must add
  // kHipHeight or the racer sinks into the ground.
  c.PositionKey(kHips, t, {0, kHipHeight, 0});
}

AnimationClipPtr Idle() {
  // The same pose at both ends closes the loop without a jump; only what is keyed at 0.8 s moves.
  auto c = std::make_shared<AnimationClip>("Idle", 1.6f);
  RestPose(*c, 0);
  RestPose(*c, 1.6f);
  c->PositionKey(kHips, 0.8f, {0, kHipHeight - 0.015f, 0});
  c->EulerKey(kArmL, 0.8f, {0, 0, -12}).EulerKey(kArmR, 0.8f, {0, 0, 12});
  c->EulerKey(kHead, 0.8f, {3, 0, 0});
  return c;
}

// One stride each side; the animator scales it by "MoveSpeed".
AnimationClipPtr Run() {
  constexpr float L = 0.5f;
  auto c = std::make_shared<AnimationClip>("Run", L);
  for (float t : {0.f, L / 2, L}) {
    // s is 1, -1, 1 at 0, 0.25 and 0.5 s, so the left leg goes -45, 45, -45 while the right leg
    // and the left arm swing the other way. First and last keys match, which closes the loop.
    float s = (t == L / 2) ? -1.f : 1.f;
    c->EulerKey(kLegL, t, {-45 * s, 0, 0}).EulerKey(kLegR, t, {45 * s, 0, 0});
    c->EulerKey(kArmL, t, {50 * s, 0, -10}).EulerKey(kArmR, t, {-50 * s, 0, 10});
    c->EulerKey(kTorso, t, {12, -8 * s, 0});
    c->PositionKey(kHips, t, {0, kHipHeight - 0.04f, 0});
  }
  // At 0.125 and 0.375 s the legs pass each other and the hips are highest, so the body bobs twice
  // per cycle, between 0.04 below and 0.05 above kHipHeight.
  for (float t : {L / 4, 3 * L / 4}) {
    c->EulerKey(kLegL, t, {0, 0, 0}).EulerKey(kLegR, t, {0, 0, 0});
    c->PositionKey(kHips, t, {0, kHipHeight + 0.05f, 0});
  }
  // The head is a child of the torso; this takes back half of the 12 degree lean it inherits.
  c->EulerKey(kHead, 0, {-6, 0, 0});
  return c;
}

// Frozen mid-stride with arms flung out: the "caught me?" pose of a sudden stop.
AnimationClipPtr StopPose() {
  auto c = std::make_shared<AnimationClip>("StopPose", 0.15f);
  RestPose(*c, 0);
  c->EulerKey(kArmL, 0.15f, {-20, 0, -75}).EulerKey(kArmR, 0.15f, {-20, 0, 75});
  c->EulerKey(kLegL, 0.15f, {-55, 0, 0}).EulerKey(kLegR, 0.15f, {10, 0, 0});
  c->EulerKey(kTorso, 0.15f, {-6, 0, 0}).EulerKey(kHead, 0.15f, {-8, 0, 0});
  c->PositionKey(kHips, 0.15f, {0, kHipHeight + 0.02f, 0});
  return c;
}

AnimationClipPtr Jump() {
  auto c = std::make_shared<AnimationClip>("Jump", 0.25f);
  RestPose(*c, 0);
  c->EulerKey(kArmL, 0.25f, {-160, 0, -20}).EulerKey(kArmR, 0.25f, {-160, 0, 20});
  c->EulerKey(kLegL, 0.25f, {-70, 0, 0}).EulerKey(kLegR, 0.25f, {-20, 0, 0});
  c->EulerKey(kTorso, 0.25f, {8, 0, 0});
  c->PositionKey(kHips, 0.25f, {0, kHipHeight + 0.1f, 0});
  return c;
}

AnimationClipPtr Land() {
  auto c = std::make_shared<AnimationClip>("Land", 0.3f);
  // The rest pose is keyed at the end here: the clip starts in the crouch, 0.18 low, and
  // straightens up within 0.3 s.
  RestPose(*c, 0.3f);
  c->PositionKey(kHips, 0, {0, kHipHeight - 0.18f, 0});
  c->EulerKey(kLegL, 0, {-35, 0, 0}).EulerKey(kLegR, 0, {-35, 0, 0});
  c->EulerKey(kTorso, 0, {25, 0, 0});
  c->EulerKey(kArmL, 0, {-30, 0, -40}).EulerKey(kArmR, 0, {-30, 0, 40});
  return c;
}

AnimationClipPtr Win() {
  auto c = std::make_shared<AnimationClip>("Win", 0.7f);
  for (float t : {0.f, 0.35f, 0.7f}) {
    float up = t == 0.35f ? 1.f : 0.f;
    c->EulerKey(kArmL, t, {-170, 0, -20 - 15 * up}).EulerKey(kArmR, t, {-170, 0, 20 + 15 * up});
    c->PositionKey(kHips, t, {0, kHipHeight + 0.18f * up, 0});
    c->EulerKey(kLegL, t, {-25 * up, 0, 0}).EulerKey(kLegR, t, {-25 * up, 0, 0});
    c->EulerKey(kHead, t, {-15, 0, 0});
  }
  return c;
}

AnimationClipPtr Dance() {
  auto c = std::make_shared<AnimationClip>("Dance", 1.0f);
  for (float t : {0.f, 0.5f, 1.f}) {
    // Mirrors the pose on each beat: with s = 1 the left arm is at -30, the right at -150 and the
    // left leg is lifted; at 0.5 s the sides swap.
    float s = t == 0.5f ? -1.f : 1.f;
    c->EulerKey(kTorso, t, {0, 20 * s, 8 * s});
    c->EulerKey(kArmL, t, {-90 + 60 * s, 0, -40}).EulerKey(kArmR, t, {-90 - 60 * s, 0, 40});
    c->EulerKey(kLegL, t, {-20 * (s > 0 ? 1.f : 0.f), 0, -8});
    c->EulerKey(kLegR, t, {-20 * (s < 0 ? 1.f : 0.f), 0, 8});
    c->EulerKey(kHead, t, {0, -15 * s, -10 * s});
  }
  for (float t : {0.25f, 0.75f}) c->PositionKey(kHips, t, {0, kHipHeight - 0.08f, 0});
  for (float t : {0.f, 0.5f, 1.f}) c->PositionKey(kHips, t, {0, kHipHeight, 0});
  return c;
}

std::shared_ptr<AnimatorController> Build() {
  auto ctl = std::make_shared<AnimatorController>();
  ctl->AddFloat("MoveSpeed");
  // Starts at 1, free to run: the transitions read above 0.5 as go and below 0.5 as stop.
  ctl->AddFloat("Stop", 1);
  ctl->AddBool("Grounded", true);
  ctl->AddTrigger("Jump");
  ctl->AddTrigger("Land");

  auto& idle = ctl->AddState("Idle", Idle());
  auto& run = ctl->AddState("Run", Run());
  run.speedParameter = "MoveSpeed";
  auto& stop = ctl->AddState("StopPose", StopPose());
  stop.loop = false;
  auto& jump = ctl->AddState("Jump", Jump());
  jump.loop = false;
  auto& land = ctl->AddState("Land", Land());
  land.loop = false;
  ctl->AddState("Win", Win());
  ctl->AddState("Dance", Dance());

  idle.AddTransition("Run")
      .When("MoveSpeed", AnimatorCondition::Greater, 0.1f)
      .When("Stop", AnimatorCondition::Greater, 0.5f)
      .Duration(0.1f);
  // On a sudden stop both this condition and the one for Idle can hold, so the freeze is listed
  // first.
  run.AddTransition("StopPose").When("Stop", AnimatorCondition::Less, 0.5f).Duration(0.06f);
  run.AddTransition("Idle").When("MoveSpeed", AnimatorCondition::Less, 0.1f).Duration(0.15f);
  stop.AddTransition("Run")
      .When("Stop", AnimatorCondition::Greater, 0.5f)
      .When("MoveSpeed", AnimatorCondition::Greater, 0.1f)
      .Duration(0.08f);
  stop.AddTransition("Idle")
      .When("Stop", AnimatorCondition::Greater, 0.5f)
      .When("MoveSpeed", AnimatorCondition::Less, 0.1f)
      .Duration(0.2f);
  ctl->AddAnyStateTransition("Jump").When("Jump", AnimatorCondition::Trigger).Duration(0.08f);
  // Jump has no other way out, so the racer holds its last pose until the "Land" trigger comes.
  jump.AddTransition("Land").When("Land", AnimatorCondition::Trigger).Duration(0.05f);
  land.AddTransition("Run")
      .ExitTime(1)
      .When("MoveSpeed", AnimatorCondition::Greater, 0.1f)
      .When("Stop", AnimatorCondition::Greater, 0.5f)
      .Duration(0.1f);
  land.AddTransition("StopPose").ExitTime(1).When("Stop", AnimatorCondition::Less, 0.5f);
  // With no condition of its own this is the fallback once the clip has played out, so it has to
  // stay behind the two more specific transitions.
  land.AddTransition("Idle").ExitTime(1).Duration(0.15f);
  return ctl;
}

}  // namespace

AnimatorControllerPtr RacerAnimatorController() {
  return SharedAsset<AnimatorController>("RacerAnimatorController", Build);
}

}  // namespace sprint
