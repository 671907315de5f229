/*
 * Reduces a feature set to what affects the shader, packs it into a key and returns the program
 * kept under that key, building it on first use. The features reach the shader source as #define
 * lines. Entries stay in the map, and the pointers handed out remain owned by it.
 */
#include "platform/sdl/GlLitPrograms.h"

#include <algorithm>

#include "platform/sdl/GlShaders.h"

namespace sprint {

// The light count sits above the five flag bits, so it cannot overlap them: textured, sun and two
// lights give 2 + 4 + 64 = 70.
uint32_t LitFeatures::Key() const {
  return static_cast<uint32_t>(unlit) | static_cast<uint32_t>(textured) << 1 |
         static_cast<uint32_t>(sun) << 2 | static_cast<uint32_t>(sunShadows) << 3 |
         static_cast<uint32_t>(fog) << 4 | static_cast<uint32_t>(lightCount) << 5;
}

GlProgram* GlLitPrograms::Get(LitFeatures features, std::string& error) {
  // Unlit surfaces use none of the lighting: one variant serves them whatever the scene has.
  if (features.unlit) features.sun = features.sunShadows = false, features.lightCount = 0;
  features.sunShadows = features.sunShadows && features.sun;
  features.lightCount = std::clamp(features.lightCount, 0, kMaxLights);
  const uint32_t key = features.Key();
  if (auto it = programs_.find(key); it != programs_.end()) return it->second.get();
  std::string defines;
  auto define = [&](const char* name, int value) {
    defines += "#define " + std::string(name) + " " + std::to_string(value) + "\n";
  };
  define("UNLIT", features.unlit);
  define("TEXTURED", features.textured);
  define("SUN", features.sun);
  define("SUN_SHADOWS", features.sunShadows);
  define("FOG", features.fog);
  define("LIGHT_COUNT", features.lightCount);
  auto program = std::make_unique<GlProgram>();
  if (!program->Build(glsl::Stages(glsl::kLit, defines), error, cache_)) program.reset();
  // A failed build is stored as null; later calls return that null without writing to error.
  return programs_.emplace(key, std::move(program)).first->second.get();
}

}  // namespace sprint
