#pragma once
// The pieces a section file builds its track from, and the section kit of the game: these
// pieces, the obstacle classes, the checkpoint's model and the coin template.
//   Floor  (track): a solid slab whose top is the running surface (y = 0); it covers "width"
//          across x, centred on its position, and "length" along z from its position.
//   Wall   (block): a solid box standing on the track, "size" wide, high and deep; racers
//          bump into it but are not knocked out (cover, narrowings, kerbs).
#include <memory>

namespace sprint {

class Engine;
class ObstacleCatalog;
struct SectionKit;

const ObstacleCatalog& TrackPieceCatalog();
std::shared_ptr<const SectionKit> GameSectionKit();

// Registers every usable section file as a template; logs one line per problem.
void RegisterCourseSections(Engine& engine);

}  // namespace sprint
