#pragma once
// The lit shader in one variant per set of features a draw needs (unlit or lit, textured, sun,
// sun shadows, fog, number of spot and point lights), built the first time a draw asks for it.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/sdl/GlProgram.h"

namespace sprint {

struct LitFeatures {
  bool unlit = false;
  bool textured = false;
  bool sun = false;
  bool sunShadows = false;
  bool fog = false;
  int lightCount = 0;  // 0 to kMaxLights

  uint32_t Key() const;
};

class GlLitPrograms {
 public:
  static constexpr int kMaxLights = 8;

  // The variant for these features, or null (with the driver's log in error) when it does not
  // build. A variant that failed once is not tried again.
  GlProgram* Get(LitFeatures features, std::string& error);
  // Where built variants are stored and looked for (none: always compiled).
  void SetCache(const GlProgramCache* cache) { cache_ = cache; }

 private:
  const GlProgramCache* cache_ = nullptr;
  std::unordered_map<uint32_t, std::unique_ptr<GlProgram>> programs_;
};

}  // namespace sprint
