/*
 * Opens the sound device first and touches the engine only on success, handing the backend over to
 * its AudioSystem.
 */
#include "platform/sdl/SdlAudio.h"

#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/SdlAudioBackend.h"

namespace sprint {

bool InstallSdlAudio(Engine& engine) {
  auto backend = SdlAudioBackend::Open();
  if (!backend) return false;
  engine.GetOrAddSystem<AudioSystem>().SetBackend(std::move(backend));
  return true;
}

}  // namespace sprint
