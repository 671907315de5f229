#pragma once
// The three shared materials that a level's palette recolours: the ground of the track pieces,
// the obstacles' main colour and their second colour. Every track piece and obstacle model paints
// its coloured parts with one of these (parts that keep their own colour, such as metal, wood or
// water, use materials of their own), so level building recolours a whole course by setting three
// colours. The materials belong to the engine that runs the scene, so tests never share them.
#include "platform/render/Material.h"

namespace sprint {

class CourseMaterials {
 public:
  static MaterialPtr Ground();
  static MaterialPtr Hazard();
  static MaterialPtr SubHazard();
};

}  // namespace sprint
