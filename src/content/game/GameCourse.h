#pragma once
// The frame of the game scene's course, around the four section slots that level building
// fills: the start line with its pad and five starting places, the slots, the stage with the
// finish line, the watcher's wall and the block it faces while it looks, the scenery, and the
// void below that knocks out a racer who falls.
#include <vector>

#include "platform/math/Vector3.h"

namespace sprint {

class Transform;

struct CourseFrame {
  Transform* startingLine = nullptr;
  std::vector<Transform*> startingPositions;  // five places, index = place number
  std::vector<Transform*> platforms;          // the four slots, in course order
  Vector3 tutorialStartingLinePosition;       // in front of slot 2
  Vector3 counterPosition;
  Transform* endLine = nullptr;
  Transform* wall = nullptr;
  Transform* frontBlock = nullptr;
};

CourseFrame BuildCourseFrame();

}  // namespace sprint
