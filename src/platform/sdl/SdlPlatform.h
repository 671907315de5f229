#pragma once
// The desktop window: SDL2 video with an OpenGL 3.3 core context, the event pump that feeds the
// InputSystem, fullscreen toggling and presenting frames. Works under SDL_VIDEODRIVER=offscreen
// (EGL, no display) for screenshots and tests.
#include <memory>
#include <string>

namespace sprint {

class InputSystem;
class RenderDevice;

class SdlPlatform {
 public:
  struct Options {
    std::string title = "Spotlight Sprint";
    int width = 540, height = 960;
    bool fullscreen = false;
    bool hidden = false;  // screenshots and tests: a window nobody sees
    bool vsync = true;
  };

  SdlPlatform();
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // Opens the window and its GL context; false with the reason on failure.
  bool Open(const Options& options, std::string& error);
  // The GL device for this window's context (null with the reason if the driver falls short).
  std::unique_ptr<RenderDevice> CreateRenderDevice(std::string& error, int samples = 4);

  // Hands every waiting window event to input (resize, focus, keys, mouse, fingers) and handles
  // the fullscreen keys. Returns false once the window was asked to close.
  // Without an input system (a window that only shows, as a replay does) every event but the
  // window's own is dropped, and Escape closes the window.
  bool PumpEvents(InputSystem* input);
  void Present();
  void ToggleFullscreen();
  // Drawable size in pixels.
  int width() const;
  int height() const;
  bool vsyncActive() const;
  // The GL context runs on a CPU rasteriser (Mesa llvmpipe or softpipe).
  bool softwareRenderer() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sprint
