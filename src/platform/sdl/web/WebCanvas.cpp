/*
 * Matches the SDL window to the canvas's laid-out size in device pixels, and reads the WebGL
 * renderer's name through inline JavaScript. Neither function keeps state between calls; the
 * window's own size tells whether a resize is needed.
 */
#include "platform/sdl/web/WebCanvas.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sprint::web {

namespace {

// clang-format off
EM_JS(char*, UnmaskedRenderer, (), {
  var gl = Module.ctx || (typeof GLctx !== "undefined" ? GLctx : null);
  var text = "";
  if (gl) {
    var info = gl.getExtension("WEBGL_debug_renderer_info");
    text = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER) || "");
  }
  var size = lengthBytesUTF8(text) + 1;
  var out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// clang-format on

}  // namespace

bool FitWindowToCanvas(SDL_Window* window) {
  double cssWidth = 0, cssHeight = 0;
  if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) !=
          EMSCRIPTEN_RESULT_SUCCESS ||
      cssWidth < 1 || cssHeight < 1)
    return false;
  // A 390 by 844 canvas on a screen of ratio 3 is capped to 2 and gives 780 by 1688.
  const double ratio = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, kMostPixelRatio);
  const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (w == width && h == height) return false;
  SDL_SetWindowSize(window, width, height);
  return true;
}

std::string WebGlRenderer() {
  char* text = UnmaskedRenderer();
  std::string renderer(text ? text : "");
  // The script allocated this text with _malloc, so it must be freed here once it is copied.
  std::free(text);
  return renderer;
}

}  // namespace sprint::web
