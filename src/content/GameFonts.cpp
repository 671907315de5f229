/*
 * Lists the font files for regular and bold text, one slot for each group of scripts, with a
 * second path where a face may be installed elsewhere.
 */
#include "content/GameFonts.h"

namespace sprint {

FontList GameFonts() {
  const FontSlot cjk = {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
                        "/usr/share/fonts-droid-fallback/truetype/DroidSansFallback.ttf"};
  FontList fonts;
  fonts.regular = {{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
                   cjk,
                   {"/usr/share/fonts/truetype/nanum/NanumGothic.ttf"}};
  // Bold shares the cjk slot with regular, and its Korean slot also names the regular face.
  fonts.bold = {{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
                cjk,
                {"/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf",
                 "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"}};
  fonts.missingHint = "install fonts-dejavu-core";
  return fonts;
}

}  // namespace sprint
