#pragma once
// The watcher's speech bubble on the race's interface, with what shows the watcher's state
// without colour: the interface builds it, racer spawning hands it on, the watcher speaks in it.
#include "platform/scene/Object.h"

namespace sprint {

class Animator;
class GameObject;
class Image;
class Text;

struct WatcherBubble {
  Ref<GameObject> object;  // hidden at the race's end
  Ref<Animator> animator;  // "Idle", "Scream", "Slow", "Normal", "Fast"
  Ref<Image> image;        // the background: green while counting, red while looking
  Ref<Text> text;
  // The eye: open while the watcher faces the racers, shut while it counts.
  Ref<GameObject> eyeOpen;
  Ref<GameObject> eyeClosed;
  Ref<GameObject> redLightFrame;  // the screen's glowing edge, shown exactly while it looks
  // Canvas units of one step of the text's font size (2 while calling, 3 for the numbers).
  float fontUnit = 1;
};

}  // namespace sprint
