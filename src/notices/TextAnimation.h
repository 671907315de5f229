#pragma once
// The title animation of level and victory texts: from its start, the object grows in from a
// larger scale to its own while fading in (alpha goes through the "alpha" animation binding, which
// the UI registers; without it only the scale moves). Plays whenever the object is enabled, and
// on Play.
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace sprint {

class TextAnimation : public Behaviour {
 public:
  float duration = 0.45f;
  float startScale = 1.6f;
  bool fade = true;
  bool playOnEnable = true;
  bool unscaledTime = true;  // titles also animate on a paused game

  void Play();
  bool isPlaying() const { return playing_; }
  float progress() const;  // 0 at the start, 1 when done

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ApplyAt(float t);
  Vector3 restScale_ = Vector3::one();
  float elapsed_ = 0;
  bool playing_ = false;
};

}  // namespace sprint
