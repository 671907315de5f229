#include "content/menu/MenuArtQueue.h"

#include <algorithm>
#include <utility>

#include "platform/render/RenderDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"

namespace sprint {

void MenuArtQueue::Add(std::function<void()> paint, const Texture2D* picture) {
  jobs_.push_back({std::move(paint), picture});
}

void MenuArtQueue::PaintNow(const Texture2D* picture) {
  if (!picture) return;
  auto it = std::find_if(jobs_.begin(), jobs_.end(),
                         [picture](const Job& job) { return job.picture == picture; });
  if (it == jobs_.end()) return;
  std::function<void()> paint = std::move(it->paint);
  jobs_.erase(it);
  paint();
}

void MenuArtQueue::PaintFront(size_t count) {
  for (size_t i = 0; i < count && !jobs_.empty(); ++i) {
    std::function<void()> paint = std::move(jobs_.front().paint);
    jobs_.erase(jobs_.begin());
    paint();
  }
}

void MenuArtQueue::PaintAll() {
  while (!jobs_.empty()) PaintFront(jobs_.size());
}

namespace {

// Whether this step's frame is drawn: a window that falls behind the clock steps several times
// a frame and draws the last (painting in every step would keep it behind).
bool FrameDrawn() {
  Engine* engine = Engine::Current();
  RenderSystem* render = engine ? engine->GetSystem<RenderSystem>() : nullptr;
  return !render || render->device().WantsFrame();
}

}  // namespace

void MenuArtQueue::LateUpdate() {
  if (jobs_.empty()) return;
  if (shownNow && shownNow()) {
    PaintAll();
  } else if (firstFrameShown_ && FrameDrawn()) {
    PaintFront(static_cast<size_t>(std::max(perFrame, 1)));
  }
  // This frame is drawn after LateUpdate: from the next one on, the first screen is up.
  firstFrameShown_ = true;
}

MenuArtQueue* MenuArt() {
  return FindObjectOfType<MenuArtQueue>();
}

}  // namespace sprint
