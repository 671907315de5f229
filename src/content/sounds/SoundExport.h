#pragma once
// Writes every clip of the game to a folder as WAV files (<name>.wav), to listen to and measure.
#include <string>

namespace sprint {

// False, with the reason in `error`, when the folder or a file cannot be written.
bool ExportGameSounds(const std::string& folder, std::string& error);

}  // namespace sprint
