/*
 * Builds one game object holding a SoundManager and the audio sources it plays through, all fed
 * from the shared clips of GetGameSounds. Coin, jump, knock-out and seen sounds are handed over as
 * bare clips, while the others each get a source with its own volume. A call adds a new object
 * without looking for an earlier manager.
 */
#include "content/sounds/SoundManagerObject.h"

#include "content/sounds/GameSounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "sound/SoundManager.h"

namespace sprint {

namespace {

// Sizes the pitch table and bounds the loop below; raised alone, it would leave the added racers a
// pitch of 0.
constexpr int kRunningSounds = 5;  // racer ids 0-4
// Each racer's feet at their own pace and pitch, so that five runners do not beat together;
// the player's are near, the AI racers' a patter behind the other sounds.
constexpr float kRunningPitch[kRunningSounds] = {1.f, 0.93f, 1.07f, 0.89f, 1.12f};
constexpr float kPlayerRunningVolume = 0.35f, kAiRunningVolume = 0.1f;

// The defaults suit a one-shot effect; loops must pass true, and music must also name its bus.
AudioSource* AddSource(GameObject* owner, const AudioClipPtr& clip, float volume, bool loop = false,
                       AudioBus bus = AudioBus::Effects) {
  auto* source = owner->AddComponent<AudioSource>();
  source->clip = clip;
  source->volume = volume;
  source->loop = loop;
  source->bus = bus;
  return source;
}

}  // namespace

SoundManager* AddSoundManager() {
  const GameSounds& clips = GetGameSounds();
  GameObject* go = GameObject::Create("SoundManager");
  auto* manager = go->AddComponent<SoundManager>();
  manager->coinCollectedSound = clips.coinCollected;
  manager->jumpSounds = clips.jumps;
  manager->playerDyingSound = clips.playerDying;
  manager->aiDyingSound = clips.aiDying;
  manager->redSeenSound = clips.redSeen;

  manager->uiCoinWonSound = AddSource(go, clips.uiCoinWon, 0.8f);
  manager->gunStartSound = AddSource(go, clips.gunStart, 1.f);
  manager->redTurningSound = AddSource(go, clips.redTurning, 1.f);
  manager->fireworkSound = AddSource(go, clips.firework, 1.f);
  manager->checkpointSound = AddSource(go, clips.checkpoint, 0.9f);
  manager->buttonClickSound = AddSource(go, clips.buttonClick, 1.f);
  manager->popupOnSound = AddSource(go, clips.popupOn, 1.f);
  manager->popupOffSound = AddSource(go, clips.popupOff, 1.f);
  manager->wheelTickSound = AddSource(go, clips.wheelTick, 0.8f);
  // Sources are pushed in id order, so a racer's id is its index in the list: 0 gets volume 0.35,
  // 1 to 4 get 0.1.
  for (int id = 0; id < kRunningSounds; ++id) {
    AudioSource* feet =
        AddSource(go, clips.running, id == 0 ? kPlayerRunningVolume : kAiRunningVolume, true);
    feet->pitch = kRunningPitch[id];
    manager->playerRunningSounds.push_back(feet);
  }
  // Both music loops start at volume 0, so they stay silent until their volume is raised.
  manager->menuMusic = AddSource(go, clips.menuMusic, 0, true, AudioBus::Music);
  manager->raceMusic = AddSource(go, clips.raceMusic, 0, true, AudioBus::Music);
  return manager;
}

}  // namespace sprint
