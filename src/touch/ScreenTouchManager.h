#pragma once
// The game scene's touch surface: a transparent, full-screen UI element drawn under the buttons.
// Every press on it and every release of a pointer pressed on it becomes a ScreenTouchedEvent on
// the event bus. It recognises no gestures and counts no pointers: steering is the player's
// racer's business, from the pointer position while the finger is down.
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

namespace sprint {

class EventManager;
struct PlayerLostEvent;

class ScreenTouchManager : public Behaviour,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IDragHandler {
 public:
  Ref<EventManager> eventManager;  // the scene's bus, taken when first active
  // For players who cannot hold a button ("TapToRun"): a tap starts running, the next one stops;
  // a knock-out of the player's racer stops it too.
  bool isTapToRun = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnPlayerLosing(const PlayerLostEvent& e);
  void OnPointerDown(const PointerEventData& eventData) override;
  void OnPointerUp(const PointerEventData& eventData) override;
  // Taking the drag keeps a sideways slide a hold: the interface would otherwise end the press
  // when the pointer starts moving, and the racer would stop instead of steering.
  void OnDrag(const PointerEventData&) override {}

  // Builds the surface as the first child of the canvas (so every button draws above it),
  // stretched over the whole screen.
  static ScreenTouchManager* CreateSurface(GameObject* canvas);

 private:
  bool isTapRunning_ = false;
  void Report(bool isTouched, const PointerEventData& eventData);
};

}  // namespace sprint
