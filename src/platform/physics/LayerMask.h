#pragma once
// Layer masks for ray casts and overlap queries: bit n stands for physics layer n (0-31).
#include <initializer_list>

namespace sprint {

struct LayerMask {
  static constexpr int Everything = ~0;
  static constexpr int Nothing = 0;
  static constexpr int GetMask(std::initializer_list<int> layers) {
    int mask = 0;
    for (int layer : layers)
      if (layer >= 0 && layer < 32) mask |= static_cast<int>(1u << layer);
    return mask;
  }
  template <class... Layers>
  static constexpr int GetMask(Layers... layers) {
    return GetMask({static_cast<int>(layers)...});
  }
};

}  // namespace sprint
