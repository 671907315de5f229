#pragma once
// Pictures of the menu that its first screen does not show (skin icons, the wheel's face),
// painted once that screen is up, so that the menu appears sooner: one a drawn frame from the
// second frame on, and every one still waiting as soon as a panel that shows them is open (in
// LateUpdate, before that frame is drawn). Whatever holds a picture's texture sees the picture
// once it is painted into it.
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/scene/Component.h"

namespace sprint {

class Texture2D;

class MenuArtQueue : public Behaviour {
 public:
  // One a frame keeps a software rasteriser's menu within 1/60 s a frame (an icon costs it about
  // 4 ms).
  int perFrame = 1;
  // True while a panel showing the pictures is open.
  std::function<bool()> shownNow;

  // Paints later; `picture` (optional) names the texture the painting fills, for PaintNow.
  void Add(std::function<void()> paint, const Texture2D* picture = nullptr);
  // Paints that picture at once if it is still waiting (a screen shows it now).
  void PaintNow(const Texture2D* picture);
  void PaintAll();
  size_t waiting() const { return jobs_.size(); }

  void LateUpdate() override;
  void OnDestroy() override { jobs_.clear(); }

 private:
  struct Job {
    std::function<void()> paint;
    const Texture2D* picture;
  };
  // In the order added; a painting may add more.
  std::vector<Job> jobs_;
  bool firstFrameShown_ = false;
  void PaintFront(size_t count);
};

// The scene's queue, or null outside the menu.
MenuArtQueue* MenuArt();

}  // namespace sprint
