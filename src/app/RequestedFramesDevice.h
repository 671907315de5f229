#pragma once
// Wraps a render device so that it draws only the frames asked for: a headless script renders the
// frames of its screenshots, not every frame in between, and runs as fast as without a window.
#include <memory>
#include <utility>

#include "platform/render/RenderDevice.h"

namespace sprint {

class RequestedFramesDevice : public RenderDevice {
 public:
  explicit RequestedFramesDevice(std::unique_ptr<RenderDevice> inner) : inner_(std::move(inner)) {}

  // The next frame is drawn.
  void RequestFrame() { requested_ = true; }

  void Render(const RenderFrame& frame) override {
    if (!requested_) return;
    requested_ = false;
    inner_->Render(frame);
  }
  bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) override {
    return inner_->ReadPixels(width, height, rgba);
  }
  // Pictures for textures are asked for by the game itself: always drawn.
  bool RenderToTexture(const RenderFrame& frame, Texture2D& target) override {
    return inner_->RenderToTexture(frame, target);
  }
  std::string name() const override { return inner_->name(); }
  bool WantsFrame() const override { return requested_; }
  void WaitIdle() override { inner_->WaitIdle(); }

 private:
  std::unique_ptr<RenderDevice> inner_;
  bool requested_ = false;
};

}  // namespace sprint
