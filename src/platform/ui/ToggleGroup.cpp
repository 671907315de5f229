/*
 * Tracks member toggles by reference and keeps at most one on when a member reports being turned
 * on.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

namespace sprint {

void ToggleGroup::Register(Toggle* toggle) {
  for (auto& t : toggles_)
    if (t == toggle) return;
  toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
  // Also drops references whose toggle is gone.
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
  // Listeners run inside SetIsOn and may register or unregister toggles, so the loop walks a copy.
  auto copy = toggles_;
  for (auto& ref : copy)
    if (Toggle* t = ref.get(); t && t != toggle && t->isOn()) t->SetIsOn(false);
}

Toggle* ToggleGroup::activeToggle() const {
  for (auto& ref : toggles_)
    if (Toggle* t = ref.get(); t && t->isOn()) return t;
  return nullptr;
}

}  // namespace sprint
