#pragma once
// A portrait icon per skin, painted once from the skin's own colours and accessory (head, shirt,
// hat), for the skin collection and the menu's buttons.
#include "content/racers/RacerSkins.h"
#include "platform/render/Texture2D.h"

namespace sprint {

TexturePtr PaintSkinIcon(const RacerSkin& skin, int size = 128);

}  // namespace sprint
