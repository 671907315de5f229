#pragma once
// The sound manager of a scene, with its sources and clips. Every scene builds one: the first
// stays for the whole run and the copies that later scenes bring remove themselves.
namespace sprint {

class SoundManager;

// Call after the scene's event bus exists.
SoundManager* AddSoundManager();

}  // namespace sprint
