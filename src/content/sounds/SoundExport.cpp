/*
 * Gathers the one-shots and then the loops into one list and writes each clip as a WAV named after
 * it. The first failure ends the export, so files written before it stay in the folder.
 */
#include "content/sounds/SoundExport.h"

#include <filesystem>
#include <system_error>

#include "content/sounds/GameSounds.h"
#include "platform/audio/WavFile.h"

namespace sprint {

bool ExportGameSounds(const std::string& folder, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // A folder that already exists sets no error, so a repeated export carries on into it.
  if (ec) {
    error = "cannot make the folder \"" + folder + "\": " + ec.message();
    return false;
  }
  const GameSounds& sounds = GetGameSounds();
  std::vector<AudioClipPtr> clips = sounds.Effects();
  for (const AudioClipPtr& loop : sounds.Loops()) clips.push_back(loop);
  for (const AudioClipPtr& clip : clips) {
    std::filesystem::path file = std::filesystem::path(folder) / (clip->name() + ".wav");
    if (!WriteWav(file.string(), *clip)) {
      error = "cannot write \"" + file.string() + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace sprint
