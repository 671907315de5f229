#pragma once
// The game's own icon, for desktops and stores: the first skin's racer, head and shoulders on its
// shirt-coloured disc, as the skin grid shows it. Rendered from the model at any size.
#include "platform/render/Texture2D.h"

namespace sprint {

// An icon of size x size pixels, rendered by the current engine's device (headless: the disc).
TexturePtr RenderGameIcon(int size);

}  // namespace sprint
