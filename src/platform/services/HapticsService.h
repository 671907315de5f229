#pragma once
// Haptic feedback. Reach it with Haptics::Light(); the default does nothing (windowed runs install
// the SDL rumble, see InstallSdlHaptics).
namespace sprint {

class HapticsService {
 public:
  virtual ~HapticsService() = default;
  virtual void LightImpulse() = 0;
};

class NullHaptics : public HapticsService {
 public:
  void LightImpulse() override {}
};

class RecordingHaptics : public HapticsService {
 public:
  void LightImpulse() override { ++lightImpulses; }
  int lightImpulses = 0;
};

class Haptics {
 public:
  static HapticsService& Get();
  static void Light() { Get().LightImpulse(); }
};

}  // namespace sprint
