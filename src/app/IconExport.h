#pragma once
// --export-icon DIR: the game's icon at the desktop's usual sizes, as DIR/hicolor/NxN/apps/
// spotlight-sprint.png, rendered from a racer model by the engine's device.
#include <string>

namespace sprint {

// Writes every size; false with the reason when a file cannot be written.
bool ExportGameIcons(const std::string& folder, std::string& error);

}  // namespace sprint
