#pragma once
// One racer made from its template the way every race and racer playground makes it: turned to
// run down the course (+z), its controller given what floats over it (the name tag; over the
// player's racer also the coin bonus counter) and, for an AI racer, the player's racer it keeps
// pace with. The caller places it and gives it its id and name. Nothing when the template does
// not build.
#include <string>

namespace sprint {

class Animator;
class GameObject;
class Text;
class Transform;

GameObject* SpawnPlayerRacer(const std::string& templateName, GameObject* nameTag, Text* bonusText,
                             Animator* bonusAnimator);
GameObject* SpawnAIRacer(const std::string& templateName, GameObject* nameTag,
                         Transform* playerRacer);

}  // namespace sprint
