#pragma once
// The course of the game scene until level building arrives: four plain platform sections (two
// on the tutorial level), each
// starting with a checkpoint (the first without flags), the finish line, and the watcher's stage
// with its wall and the block it faces while it looks.
#include <vector>

#include "platform/Vector3.h"

namespace sprint {

class Transform;

struct Course {
  std::vector<Vector3> startingPositions;  // five places, index = place number
  Vector3 counterPosition;
  Transform* endLine = nullptr;
  Transform* wall = nullptr;
  Transform* frontBlock = nullptr;
};

inline constexpr int kCourseSections = 4;
inline constexpr int kTutorialSections = 2;
inline constexpr float kSectionLength = 22;

// Four sections, or two on the tutorial level.
Course BuildCourse(int sections = kCourseSections);

}  // namespace sprint
