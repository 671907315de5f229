#pragma once
// The main camera's transform: the first active object tagged "MainCamera" (null when none).
namespace sprint {

class Transform;

Transform* MainCameraTransform();

}  // namespace sprint
