#pragma once
// What draws a frame: the OpenGL backend for a window or screenshot, or the null device for
// headless runs (which keeps every component working and only counts what it was given).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/RenderFrame.h"
#include "platform/render/Texture2D.h"

namespace sprint {

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  virtual void Render(const RenderFrame& frame) = 0;
  // The last rendered frame as RGBA rows from the top; false when the device keeps no pixels.
  virtual bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) = 0;
  virtual std::string name() const = 0;
  // Blocks until the GPU has finished the frames handed over (for timing).
  virtual void WaitIdle() {}
  // False when the device will not draw this frame: the renderer then skips gathering it.
  virtual bool WantsFrame() const { return true; }
  // Draws the frame's views into a picture the size of `target` (no UI, no sky: each view
  // clears to its background colour, alpha included) and reads it back into the texture's
  // pixels. A device that keeps no pixels fills the texture with the first view's background
  // and returns false.
  virtual bool RenderToTexture(const RenderFrame& frame, Texture2D& target) {
    target.Fill(frame.views.empty() ? Color(0, 0, 0, 0) : frame.views.front().background);
    target.Apply();
    return false;
  }
};

// Headless runs draw nothing, so by default the renderer gathers nothing for it either (nor do the
// interface and the effects build their meshes). A device made with gathersFrames is handed every
// frame, for tests that read what would have been drawn.
class NullRenderDevice : public RenderDevice {
 public:
  explicit NullRenderDevice(bool gathersFrames = false) : gathersFrames_(gathersFrames) {}
  bool WantsFrame() const override { return gathersFrames_; }
  void Render(const RenderFrame& frame) override {
    ++framesRendered;
    lastItemCount = frame.items.size();
    lastViewCount = frame.views.size();
    lastUiListCount = frame.screenLists.size() + frame.worldLists.size();
  }
  bool ReadPixels(int&, int&, std::vector<uint8_t>&) override { return false; }
  std::string name() const override { return "null"; }

  uint64_t framesRendered = 0;
  size_t lastItemCount = 0, lastViewCount = 0, lastUiListCount = 0;

 private:
  bool gathersFrames_ = false;
};

}  // namespace sprint
