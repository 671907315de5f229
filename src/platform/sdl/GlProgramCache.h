#pragma once
// Linked shader programs kept on disk as the driver's own binaries (GL_ARB_get_program_binary),
// so a later start links a program from its binary instead of compiling GLSL. On Mesa the first
// GLSL compile of a process sets up the compiler's built-in functions, about 7 MiB and 7 ms,
// even when the driver's shader cache then skips the compile: a start that compiles nothing
// saves both. A binary is the driver's: one from another driver or version, or a damaged file,
// is refused by the driver's own checks, and the program is compiled and stored again.
#include "platform/sdl/GlApi.h"

#include <string>

namespace sprint {

class GlProgramCache {
 public:
  // Without a folder, or when the driver offers no binary format, the cache does nothing.
  GlProgramCache() = default;
  // driverName tells drivers apart (vendor, renderer, version): it is part of every key.
  GlProgramCache(std::string folder, std::string driverName);

  // $XDG_CACHE_HOME/spotlight-sprint/programs, else ~/.cache/spotlight-sprint/programs.
  static std::string DefaultFolder();

  bool enabled() const { return !folder_.empty(); }
  // Links program from the stored binary of these sources; false when there is none or the
  // driver refuses it (then the program is as it was: not linked).
  bool Load(GLuint program, const std::string& vertex, const std::string& fragment) const;
  // Stores the linked program's binary; a failure to write only costs the next start a compile.
  void Store(GLuint program, const std::string& vertex, const std::string& fragment) const;

 private:
  std::string PathFor(const std::string& vertex, const std::string& fragment) const;

  std::string folder_;
  std::string driverName_;
};

}  // namespace sprint
