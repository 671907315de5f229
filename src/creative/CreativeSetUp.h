#pragma once
// The creative scene while a race is being composed. The camera stands in the race's intro view
// of the player's racer (the view the race will open on); while the panel covers part of the
// screen it steps back and aside instead, so that every racer shows beside the panel. H shows or
// hides the panel (never while a field is being typed into), and a run that writes a screenshot
// keeps it hidden, so the picture is the composed scene alone. The race's interface stays off until
// the race starts; then the race controller and the camera take over and this does nothing more.
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace sprint {

class Canvas;
class LevelInitializer;
class RectTransform;

class CreativeSetUp : public Behaviour {
 public:
  Ref<LevelInitializer> levelInitializer;
  Ref<GameObject> creativePanel;
  // The panel's card, laid out for a portrait screen: on a shorter one (a landscape window) it
  // shrinks to fit the height, keeping a margin above and below.
  Ref<RectTransform> panelCard;
  float panelMargin = 24;
  // The ground colour picker's card: at most this share of the screen's height, so that the
  // ground it colours stays in view below it on any screen.
  Ref<RectTransform> pickerCard;
  float pickerHeightShare = 0.58f;
  Ref<Transform> cameraTransform;
  // The race's own interface (title, bubble, progress) is empty before the race: off until then.
  Ref<Canvas> raceCanvas;
  Vector3 introOffset;  // from the player's racer, as the race's intro view
  // From the middle of the racers, while the panel shows.
  Vector3 offsetBesidePanel;

  bool isComposing() const;
  void ShowPanel(bool shown);

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  // Shrinks the card (never grows it) to at most `room` canvas units of height.
  static void FitHeight(RectTransform& card, float room);
};

}  // namespace sprint
