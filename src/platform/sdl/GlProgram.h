#pragma once
// A linked GLSL program with cached uniform locations.
#include "platform/sdl/GlApi.h"
#include "platform/sdl/GlShaders.h"

#include <string>
#include <unordered_map>
#include <utility>

namespace sprint {

class GlProgramCache;

class GlProgram {
 public:
  GlProgram() = default;
  // Keeps the sources for a build when the program is first needed (Ready): a start-up then
  // compiles only what its first frame draws.
  explicit GlProgram(glsl::StageSources sources) : sources_(std::move(sources)), kept_(true) {}
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links (or links from the cache's stored binary, and stores a new one); on
  // failure error holds the driver's log. The sources come without their version line: the
  // target's (glsl::TargetVersion) goes first.
  bool Build(const glsl::StageSources& sources, std::string& error,
             const GlProgramCache* cache = nullptr);
  // Built from the kept sources, now if not yet; a failed build is not tried again (its log is
  // in error on the call that tried).
  bool Ready(std::string& error, const GlProgramCache* cache = nullptr);
  void Use() const { glUseProgram(program_); }
  GLint Location(const char* name);

 private:
  GLuint program_ = 0;
  glsl::StageSources sources_;
  bool kept_ = false;  // sources_ holds a program to build
  bool tried_ = false, built_ = false;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace sprint
