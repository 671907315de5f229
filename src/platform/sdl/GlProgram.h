#pragma once
// A linked GLSL program with cached uniform locations.
#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

namespace sprint {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; on failure error holds the driver's log.
  bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
  void Use() const { glUseProgram(program_); }
  GLint Location(const char* name);

 private:
  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace sprint
