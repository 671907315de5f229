#pragma once
// The game's own bookkeeping that outlives scene loads, one per run: it asks the publisher SDK
// once whether consent rules apply (showing the consent banner when they do and telling the
// menu through GDPRApplicableEvent), and tells the end screen whether the wheel of chance may be
// spun again. A copy brought by a later scene load destroys itself.
#include "platform/scene/Component.h"
#include "platform/scene/InstanceRegistry.h"

namespace sprint {

class GeneralManager : public Behaviour {
 public:
  // The running engine's surviving manager.
  static GeneralManager* Instance() { return CurrentInstance<GeneralManager>(); }

  bool gdprHasBeenVerified = false;
  bool gdprApplicable = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The wheel may be spun: four hours have passed since "LastSpinTime" (a missing or unreadable
  // value counts as the earliest time), or a spin bought with a video is still owed.
  static bool CheckIfWheelIsReady();
  bool HasGDPRBeenVerified() const { return gdprHasBeenVerified; }
  bool GetGDPRApplicability() const { return gdprApplicable; }

 private:
  void OnConsentAnswer(bool applies);
};

}  // namespace sprint
