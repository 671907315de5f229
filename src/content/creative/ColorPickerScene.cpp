/*
 * Sets up light, camera, a backdrop, a platform with a racer on it and a canvas with the picker.
 * One material links the two halves: the platform is drawn with it and the picker lists it among
 * the materials to modify, so a picked colour shows without any listener. That is why the material
 * is made before the platform and handed over after the picker.
 */
#include "content/creative/ColorPickerScene.h"

#include "content/creative/ColorPickerBuilder.h"
#include "content/racers/RacerModel.h"
#include "content/racers/RacerSkins.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {

namespace {

GameObject* Shape(const char* name, MeshPtr mesh, MaterialPtr material, Vector3 position) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetPosition(position);
  go->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
  return go;
}

}  // namespace

void BuildColorPickerScene() {
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({50, 150, 0});
  Light* light = sun->AddComponent<Light>();
  light->color = Color::Hex(0xfff4e0);
  light->intensity = 0.9f;

  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({0, 4.5f, 10});
  // The yaw of 180 turns the camera back towards the origin from z = 10, and the pitch tips it
  // down onto the platform.
  cameraObject->transform().SetEulerAngles({31, 180, 0});
  cameraObject->AddComponent<Camera>()->fieldOfView = 50;

  Shape("Backdrop", Mesh::Plane({40, 40}, 1), Material::Create(Color::Hex(0xcfe3f4)), {0, 0, 0})
      ->GetComponent<MeshRenderer>()
      ->castShadows = false;
  // The platform takes the picked colour, alpha included.
  MaterialPtr picked = Material::Create(Color::white(), true);
  // Cylinder and boxes go into one mesh, so a single material colours all three. Each piece is
  // raised by half its height to stand on the backdrop: the 0.3 high disc sits at 0.15, which puts
  // its top at 0.3, the height the racer is placed at.
  MeshBuilder platform;
  platform.Add(Mesh::Cylinder(1.5f, 0.3f, 48), {0, 0.15f, 0});
  for (float x : {-2.2f, 2.2f}) platform.Add(Mesh::Box({0.7f, 0.7f, 0.7f}), {x, 0.35f, -0.4f});
  Shape("Platform", platform.Build(), picked, Vector3::zero());
  GameObject* racer = GameObject::Create("Racer");
  racer->transform().SetPosition({0, 0.3f, 0});
  racer->transform().SetEulerAngles({0, 180, 0});
  BuildRacerModel(&racer->transform(), RacerSkins().front(), 1.1f);

  GameObject* canvas = ui::MakeCanvas("Canvas");
  ui::Label(canvas, "Colour picker", 64, ui::Anchors::Top(120, 40), ui::Palette::Ink, true);
  ColorPickerOptions options;
  options.initial = Color::Hex(0x3fa7ff);
  ColorPickerSystem* picker =
      BuildColorPicker(canvas, ui::Anchors::Bottom(kColorPickerSize, 60), options);
  picker->materialsToModify.push_back(picked);
  // The picker already got this colour through its options, but its material list was still empty
  // then. Setting it again after the push lets the platform start in it too.
  picker->UpdateCurrentColorNotHSL(options.initial);
}

}  // namespace sprint
