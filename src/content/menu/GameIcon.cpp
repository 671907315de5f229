/*
 * Builds the first skin's racer as an inactive temporary object, renders it in a studio that lives
 * just for that one picture, and destroys the racer before returning the texture.
 */
#include "content/menu/GameIcon.h"

#include "content/menu/SkinIcons.h"
#include "content/racers/RacerModel.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace sprint {

TexturePtr RenderGameIcon(int size) {
  const RacerSkin& skin = RacerSkins().front();
  GameObject* racer = GameObject::Create("GameIconRacer");
  racer->SetActive(false);
  BuildRacerModel(&racer->transform(), skin);
  TexturePtr icon;
  {
    SkinIconStudio studio(size);
    icon = studio.Render(*racer, skin);
  }
  icon->releasePixelsOnUpload = false;  // written out, never drawn
  Destroy(racer);
  return icon;
}

}  // namespace sprint
