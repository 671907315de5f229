#pragma once
// A picture of one subject taken apart from the scene, drawn once into a texture (a skin's icon,
// a preview): the subject's mesh renderers, shown or hidden, seen by a camera and lit only by the
// lights given plus the scene's ambient light. Nothing else of the scene shows, and the camera
// and lights may sit on hidden objects, so a studio never appears on screen.
// The camera's background colour, alpha included, fills what the subject does not cover: a
// background of alpha 0 gives a cut-out picture.
#include <vector>

#include "platform/render/RenderFrame.h"
#include "platform/render/Texture2D.h"

namespace sprint {

class Camera;
class GameObject;
class Light;

struct Snapshot {
  const GameObject* subject = nullptr;
  const Camera* camera = nullptr;
  std::vector<const Light*> lights;
};

// The frame the device draws for a snapshot of width x height pixels.
RenderFrame BuildSnapshotFrame(const Snapshot& snapshot, int width, int height,
                               const RenderSettings& settings);
// Draws the snapshot into target (the picture has the texture's size) and applies it. False
// when the current engine's device keeps no pixels (headless): target then holds the camera's
// background colour.
bool RenderSnapshot(const Snapshot& snapshot, Texture2D& target);

}  // namespace sprint
