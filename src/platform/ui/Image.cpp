/*
 * Builds an image's quads: an optional shadow first, then either an untextured rounded panel or a
 * plain quad that may carry a texture. Both start from drawnRect, which settles the aspect ratio,
 * while Populate applies the fill. SameLookAsLastBuild compares the fields these two read, so a
 * new field that affects drawing must be added there too.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace sprint {

UiRect Image::drawnRect() const {
  auto* rt = rectTransform();
  UiRect r = rt ? rt->rect() : UiRect{};
  if (preserveAspect && texture && r.width > 0 && r.height > 0) {
    float aspect =
        (texture->width() * uvRect.width) / std::max(1e-6f, texture->height() * uvRect.height);
    // A 200 x 100 rectangle with aspect 1 is too wide: the width becomes 100 and x moves by 50 to
    // stay centred.
    if (r.width / r.height > aspect) {
      float w = r.height * aspect;
      r.x += (r.width - w) * 0.5f;
      r.width = w;
    } else {
      float h = r.width / aspect;
      r.y += (r.height - h) * 0.5f;
      r.height = h;
    }
  }
  return r;
}

bool Image::SameLookAsLastBuild() {
  // The texture's size is compared besides the pointer, because drawnRect depends on it.
  return Remember(lastLook_,
                  Look{texture, texture ? texture->width() : 0, texture ? texture->height() : 0,
                       uvRect, preserveAspect, filled, gradient, shadow, fillAmount, cornerRadius,
                       shadowBlur, gradientBottom, shadowColor, shadowOffset});
}

void Image::Populate(UiMesh& mesh, const UiBuildContext&) {
  UiRect r = drawnRect();
  float fill = filled ? std::clamp(fillAmount, 0.f, 1.f) : 1.f;
  if (fill <= 0) return;
  Color top = finalColor();
  Color bottom = gradient ? gradientBottom * tint : top;
  if (shadow && shadowColor.a > 0) {
    Color s = shadowColor;
    // The shadow fades along with the image's own alpha.
    s.a *= top.a;
    // The shadow grows by half the blur on each side; its width follows the fill.
    UiRect sr{r.x + shadowOffset.x - shadowBlur * 0.5f, r.y + shadowOffset.y - shadowBlur * 0.5f,
              r.width * fill + shadowBlur, r.height + shadowBlur};
    mesh.AddNineSlice(sr, cornerRadius + shadowBlur, s, s, UiShapes::SoftShadow());
  }
  if (cornerRadius > 0 && !texture) {
    UiRect fr{r.x, r.y, r.width * fill, r.height};
    mesh.AddNineSlice(fr, cornerRadius, top, bottom, UiShapes::RoundedRect());
    return;
  }
  UiRect fr{r.x, r.y, r.width * fill, r.height};
  // The texture is cut by the same fraction as the quad, so a fill of 0.25 shows its left quarter
  // unsqueezed.
  UiRect uv{uvRect.x, uvRect.y, uvRect.width * fill, uvRect.height};
  mesh.AddQuad(fr, uv, top, bottom, texture);
}

}  // namespace sprint
