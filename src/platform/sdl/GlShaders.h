#pragma once
// The renderer's shader programs. Each is one GLSL file in src/platform/sdl/shaders/, for both of
// its stages and both targets, embedded by the build (cmake/EmbedShaders.cmake turns every
// shaders/<name>.glsl into k<Name>). A stage as the driver compiles it is the target's version
// file (GLSL 3.30 core on the desktop, GLSL ES 3.00 for WebGL 2 in the browser), the stage's
// define (VERTEX or FRAGMENT), the program's own defines, then the program. The sources keep to
// what both targets read: explicit float literals, `texture()`, declared outputs.
#include <string>
#include <string_view>

namespace sprint::glsl {

// shaders/*.glsl
extern const std::string_view kLit;
extern const std::string_view kDepth;
extern const std::string_view kSky;
extern const std::string_view kEffect;
extern const std::string_view kUi;
extern const std::string_view kVersionDesktop;
extern const std::string_view kVersionWeb;

// The version file of the target built for: it goes first in every stage.
inline std::string_view TargetVersion() {
#ifdef __EMSCRIPTEN__
  return kVersionWeb;
#else
  return kVersionDesktop;
#endif
}

// The two stages of a program, without the version file (GlProgram puts it first).
struct StageSources {
  std::string vertex;
  std::string fragment;
};
// `defines` are whole "#define NAME VALUE" lines.
StageSources Stages(std::string_view program, std::string_view defines = {});

}  // namespace sprint::glsl
