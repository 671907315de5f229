#pragma once
// The faces the game writes its texts with, as Debian installs them (fonts-dejavu-core,
// fonts-droid-fallback, fonts-nanum); the browser build packs the same files at the same paths.
#include "platform/ui/FontList.h"

namespace sprint {

// DejaVu Sans for Latin, Greek and Cyrillic, then Droid Sans Fallback for Chinese and Japanese
// and Nanum Gothic for Korean (Droid Sans Fallback has no Hangul).
FontList GameFonts();

}  // namespace sprint
