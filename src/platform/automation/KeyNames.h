#pragma once
// Names of the keys for scripts and tools: the KeyCode names ("Space", "LeftArrow", "F11"),
// single letters and digits, and a few everyday aliases ("Enter", "Esc", "Left"). Case does not
// matter.
#include <optional>
#include <string>

#include "platform/input/KeyCode.h"

namespace sprint {

std::optional<KeyCode> KeyFromName(const std::string& name);

}  // namespace sprint
