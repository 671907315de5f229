/*
 * Show restarts the full countdown even if a note is already up, and Update hides the object when
 * the time runs out.
 */
#include "creative/FieldNotice.h"

#include "platform/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace sprint {

void FieldNotice::Show(const std::string& message) {
  if (text) text->SetText(message);
  left_ = seconds;
  gameObject().SetActive(true);
}

bool FieldNotice::IsShown() const {
  return gameObject().activeInHierarchy();
}

void FieldNotice::Update() {
  left_ -= Time::unscaledDeltaTime();
  if (left_ <= 0) gameObject().SetActive(false);
}

}  // namespace sprint
