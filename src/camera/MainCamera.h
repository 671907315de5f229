#pragma once
// The main camera's transform: Camera::main(), else the first active object tagged "MainCamera"
// (null when there is neither).
namespace sprint {

class Transform;

Transform* MainCameraTransform();

}  // namespace sprint
