#pragma once
// Puts the SDL_mixer backend under the engine's audio system (windowed runs). Returns false, and
// keeps the silent backend, when no audio device opens.
namespace sprint {

class Engine;

bool InstallSdlAudio(Engine& engine);

}  // namespace sprint
