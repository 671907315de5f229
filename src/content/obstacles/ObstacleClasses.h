#pragma once
// The game's obstacle classes, as the section loader, the validator and the gallery see them.
// Each obstacle family registers its classes from a file of its own.
#include <vector>

#include "platform/scene/Pool.h"

namespace sprint {

class ObstacleCatalog;
class Templates;

// The catalog of every obstacle class, filled on first use. The builders create their meshes
// and materials anew in the engine that runs them, so one catalog serves every engine.
const ObstacleCatalog& GameObstacleCatalog();

// The pooled kinds that obstacles ask for at run time, for the pool of every scene that holds
// obstacles, and the templates that make them.
std::vector<ObjectPoolItem> ObstaclePoolItems();
void RegisterObstacleTemplates(Templates& templates);

void RegisterContactObstacles(ObstacleCatalog& catalog);     // blocks, balls, gates, blades
void RegisterTimedObstacles(ObstacleCatalog& catalog);       // hammers, rocks, flames, bombs
void RegisterProjectileObstacles(ObstacleCatalog& catalog);  // canons, trunks, pipes, balls
void RegisterZoneObstacles(ObstacleCatalog& catalog);        // water, wind, pads

}  // namespace sprint
