#pragma once
// Haptic feedback. Reach it with Haptics::Light(); the default does nothing (windowed runs install
// the SDL rumble, see InstallSdlHaptics).
namespace sprint {

class HapticsService {
 public:
  virtual ~HapticsService() = default;
  virtual void LightImpulse() = 0;
  // A strong, longer rumble: the player's racer was knocked out.
  virtual void KnockoutImpulse() = 0;
};

class NullHaptics : public HapticsService {
 public:
  void LightImpulse() override {}
  void KnockoutImpulse() override {}
};

class RecordingHaptics : public HapticsService {
 public:
  void LightImpulse() override { ++lightImpulses; }
  void KnockoutImpulse() override { ++knockoutImpulses; }
  int lightImpulses = 0;
  int knockoutImpulses = 0;
};

class Haptics {
 public:
  static HapticsService& Get();
  static void Light() { Get().LightImpulse(); }
  static void Knockout() { Get().KnockoutImpulse(); }
};

}  // namespace sprint
