#pragma once
// The game's canvas in the page: the page's CSS lays it out (portrait, letterboxed, re-laid
// out on rotation and resize); the drawing buffer follows that size times the device pixel
// ratio, capped for speed.
#include <string>

struct SDL_Window;

namespace sprint::web {

// Sharper than this costs a phone's GPU more than it shows.
inline constexpr double kMostPixelRatio = 2.0;

// Sets the window (the canvas's drawing buffer) to the canvas's laid-out size in device pixels;
// true when the size changed.
bool FitWindowToCanvas(SDL_Window* window);
// What WebGL says draws (the unmasked renderer when the browser tells it), e.g. "ANGLE (...
// SwiftShader ...)".
std::string WebGlRenderer();

}  // namespace sprint::web
