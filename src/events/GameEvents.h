#pragma once
// Every record of the game's event bus. Each one is built with all its fields by the raiser,
// queued with EventManager::QueueEvent and never changed afterwards.
#include <string>
#include <utility>

#include "platform/events/GameEvent.h"
#include "platform/math/Vector3.h"
#include "platform/ui/PointerEvents.h"

namespace sprint {

class Transform;

// Race start.
struct GameStartedEvent : GameEvent {};
struct FirstStartCountingEvent : GameEvent {};
struct EndOfGoEvent : GameEvent {};

// During the race.
struct CounterIsTurningEvent : GameEvent {
  explicit CounterIsTurningEvent(bool turningTowardPlayers)
      : isTurningTowardPlayers(turningTowardPlayers) {}
  bool isTurningTowardPlayers;
};

struct PlayerLostEvent : GameEvent {
  PlayerLostEvent(int id, std::string name, bool byCounter, Vector3 position)
      : playerId(id), playerName(std::move(name)), isByCounter(byCounter), losePosition(position) {}
  int playerId;
  std::string playerName;
  bool isByCounter;
  Vector3 losePosition;
};

struct MovingPlayerEvent : GameEvent {
  MovingPlayerEvent(bool running, int id) : isRunning(running), playerId(id) {}
  bool isRunning;
  int playerId;
};

struct PlayerJumpingEvent : GameEvent {
  PlayerJumpingEvent(int id, Vector3 position) : playerId(id), jumperPosition(position) {}
  int playerId;
  Vector3 jumperPosition;
};

struct SidePlayerPushEvent : GameEvent {
  explicit SidePlayerPushEvent(int pushingId) : playerPushingId(pushingId) {}
  int playerPushingId;
};

struct BackPlayerPushEvent : GameEvent {
  explicit BackPlayerPushEvent(int pushedId) : playerPushedId(pushedId) {}
  int playerPushedId;
};

struct CheckpointCrossedEvent : GameEvent {
  explicit CheckpointCrossedEvent(bool first) : isFirst(first) {}
  bool isFirst;
};

// A press or release on the touch surface; eventData is passed through unread.
struct ScreenTouchedEvent : GameEvent {
  ScreenTouchedEvent(bool touched, PointerEventData data) : isTouched(touched), eventData(data) {}
  bool isTouched;
  PointerEventData eventData;
};

struct CoinCollectedEvent : GameEvent {
  CoinCollectedEvent(int id, Vector3 position) : playerId(id), coinPosition(position) {}
  int playerId;
  Vector3 coinPosition;
};

// Race end and menus.
struct PlayerHasWonEvent : GameEvent {
  explicit PlayerHasWonEvent(int id) : playerId(id) {}
  int playerId;
};

struct GameFinishedEvent : GameEvent {
  // The winner's transform is accepted for the raiser's convenience and not kept.
  explicit GameFinishedEvent(bool gameOver, Transform* /*winner*/ = nullptr)
      : isGameOver(gameOver) {}
  bool isGameOver;
};

struct EndScreenAppearingEvent : GameEvent {
  explicit EndScreenAppearingEvent(bool won) : playerWon(won) {}
  bool playerWon;
};

struct UICoinWonEvent : GameEvent {};

struct StarTouchedUIEvent : GameEvent {
  explicit StarTouchedUIEvent(int index) : starIndex(index) {}
  int starIndex;
};

struct GDPRApplicableEvent : GameEvent {
  explicit GDPRApplicableEvent(bool applicable) : isApplicable(applicable) {}
  bool isApplicable;
};

}  // namespace sprint
