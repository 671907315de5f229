#pragma once
// A linked GLSL program with cached uniform locations.
#include "platform/sdl/GlApi.h"

#include <string>
#include <unordered_map>

namespace sprint {

class GlProgramCache;

class GlProgram {
 public:
  GlProgram() = default;
  // Keeps the sources for a build when the program is first needed (Ready): a start-up then
  // compiles only what its first frame draws.
  GlProgram(const char* vertexSource, const char* fragmentSource)
      : vertexSource_(vertexSource), fragmentSource_(fragmentSource) {}
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links (or links from the cache's stored binary, and stores a new one); on
  // failure error holds the driver's log. The sources come without their version line:
  // glsl::kHeader goes first.
  bool Build(const char* vertexSource, const char* fragmentSource, std::string& error,
             const GlProgramCache* cache = nullptr);
  // Built from the kept sources, now if not yet; a failed build is not tried again (its log is
  // in error on the call that tried).
  bool Ready(std::string& error, const GlProgramCache* cache = nullptr);
  void Use() const { glUseProgram(program_); }
  GLint Location(const char* name);

 private:
  GLuint program_ = 0;
  const char* vertexSource_ = nullptr;
  const char* fragmentSource_ = nullptr;
  bool tried_ = false, built_ = false;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace sprint
