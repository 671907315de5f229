#pragma once
// The renderer's engine system. In OnRender it gathers the enabled cameras, lights, mesh and
// sprite renderers, this frame's effect geometry and the UI draw lists into a RenderFrame and
// hands it to the device (the null device unless a backend set one).
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/render/RenderDevice.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/EngineSystem.h"

namespace sprint {

class Camera;
class SpriteRenderer;

// One camera-facing quad of a particle effect.
struct Billboard {
  Vector3 position;
  float size = 1;  // width and height in metres
  Color color = Color::white();
  float rotation = 0;  // degrees about the view axis
};

class RenderSystem : public EngineSystem {
 public:
  RenderSystem();
  ~RenderSystem() override;

  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;
  // The current engine's screen (window or screenshot) size; the default when it has no renderer.
  static std::pair<int, int> ScreenSize();

  void SetDevice(std::unique_ptr<RenderDevice> device);
  RenderDevice& device() { return *device_; }
  void SetScreenSize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  RenderSettings& settings() { return settings_; }

  // Immediate effect geometry for the current frame, drawn after the opaque scene, blended.
  void DrawBillboards(std::span<const Billboard> billboards);
  // A camera-facing strip through the points; widths and colours per point (the last repeats).
  void DrawRibbon(std::span<const Vector3> points, std::span<const float> widths,
                  std::span<const Color> colors);

  // Camera::main(), cached until the engine's scene version moves on.
  Camera* MainCamera();

  // The frame last handed to the device (for tests and tools).
  const RenderFrame& lastFrame() const { return frame_; }

  void OnRender() override;
  void OnFrameEnd() override;

 private:
  struct Ribbon {
    std::vector<Vector3> points;
    std::vector<float> widths;
    std::vector<Color> colors;
  };
  void GatherItems();
  void GatherLights(const ViewItem* mainView);
  void GatherShadowCasters();
  void BuildView(const Camera& camera, ViewItem& view);
  void ExpandEffects(ViewItem& view) const;

  std::unique_ptr<RenderDevice> device_;
  RenderSettings settings_;
  int width_ = kDefaultWidth, height_ = kDefaultHeight;
  RenderFrame frame_;
  std::vector<Billboard> billboards_;
  std::vector<Ribbon> ribbons_;
  std::vector<Material> spriteMaterials_;  // one per sprite this frame
  MeshPtr spriteQuad_;
  TexturePtr softDisc_;
  Material defaultMaterial_;
  std::vector<SpriteRenderer*> spriteScratch_;
  std::vector<Camera*> cameraScratch_;
  Camera* mainCamera_ = nullptr;
  uint64_t mainCameraSceneVersion_ = ~0ull;
};

}  // namespace sprint
