#pragma once
// Base of every record that travels over the event bus. A record is delivered by its exact type,
// so the base itself is never raised; the virtual destructor gives each record a run-time type.
namespace sprint {

struct GameEvent {
  GameEvent() = default;
  virtual ~GameEvent() = default;
  GameEvent(const GameEvent&) = default;
  GameEvent& operator=(const GameEvent&) = default;
};

}  // namespace sprint
