/*
 * Builds a racer from a template, resets its rotation and hands the outside objects to its
 * controller. Both public functions share Spawn and differ in the controller they look for and
 * what they pass it.
 */
#include "racers/RacerSpawn.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "racers/AIController.h"
#include "racers/PlayerController.h"

namespace sprint {

namespace {

GameObject* Spawn(const std::string& templateName) {
  GameObject* racer = Instantiate(templateName);
  if (racer) racer->transform().SetRotation(Quaternion::identity());
  return racer;
}

}  // namespace

GameObject* SpawnPlayerRacer(const std::string& templateName, GameObject* nameTag, Text* bonusText,
                             Animator* bonusAnimator) {
  GameObject* racer = Spawn(templateName);
  // A template without this controller is still returned, only not initialised, so a non-null
  // result does not prove that InitPlayerController ran.
  if (racer)
    if (auto* controller = racer->GetComponent<PlayerController>())
      controller->InitPlayerController(nameTag, bonusText, bonusAnimator);
  return racer;
}

GameObject* SpawnAIRacer(const std::string& templateName, GameObject* nameTag,
                         Transform* playerRacer) {
  GameObject* racer = Spawn(templateName);
  if (racer)
    if (auto* controller = racer->GetComponent<AIController>())
      controller->InitAIController(nameTag, playerRacer);
  return racer;
}

}  // namespace sprint
