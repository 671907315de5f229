#pragma once
// Writes a clip as a 16-bit mono PCM WAV file, for listening to and measuring the game's sounds
// outside the game.
#include <string>

#include "platform/audio/AudioClip.h"

namespace sprint {

bool WriteWav(const std::string& path, const AudioClip& clip);

}  // namespace sprint
