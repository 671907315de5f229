#pragma once
// The pooled kinds of the timed and projectile obstacles: their templates, and the items a
// scene's Pool holds for them. Every kind may grow, so a course with many canons or spawners
// never runs out; each kind's objects go back to the pool by switching themselves off.
#include <vector>

#include "core/Pool.h"

namespace sprint {

class Templates;

void RegisterObstaclePoolTemplates(Templates& templates);
std::vector<ObjectPoolItem> ObstaclePoolItems();

}  // namespace sprint
