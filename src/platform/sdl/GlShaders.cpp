/*
 * Builds both stage sources from one shader text, putting the stage's define and the caller's
 * defines before it.
 */
#include "platform/sdl/GlShaders.h"

namespace sprint::glsl {

StageSources Stages(std::string_view program, std::string_view defines) {
  auto stage = [&](std::string_view name) {
    std::string text = "#define ";
    text.append(name).append(" 1\n").append(defines).append(program);
    return text;
  };
  return {stage("VERTEX"), stage("FRAGMENT")};
}

}  // namespace sprint::glsl
