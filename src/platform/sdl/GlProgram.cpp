/*
 * Builds a GL program from vertex and fragment sources, trying an enabled cache first and
 * otherwise compiling, linking and storing the result there. Ready delays that work until first
 * asked and then repeats the same answer, while Location remembers uniform lookups by name.
 * Building, lookups and the deletion of a program need a current GL context.
 */
#include "platform/sdl/GlProgram.h"

#include "platform/sdl/GlProgramCache.h"
#include "platform/sdl/GlShaders.h"

#include <vector>

namespace sprint {

namespace {

// Returns a shader the caller must delete, or 0 with the driver's log in error.
GLuint Compile(GLenum kind, const char* source, std::string& error) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The extra zeroed byte keeps the text terminated even when the reported length is 0.
    std::vector<char> log(static_cast<size_t>(length) + 1);
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    error = log.data();
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(const glsl::StageSources& sources, std::string& error,
                      const GlProgramCache* cache) {
  // The target's version line (and precisions) first: the sources are shared.
  const std::string vertexText = std::string(glsl::TargetVersion()) + sources.vertex;
  const std::string fragmentText = std::string(glsl::TargetVersion()) + sources.fragment;
  const char* vertexSource = vertexText.c_str();
  const char* fragmentSource = fragmentText.c_str();
  const bool cached = cache && cache->enabled();
  if (cached) {
    program_ = glCreateProgram();
    if (cache->Load(program_, sources.vertex, sources.fragment)) return true;
    glDeleteProgram(program_);
    // Cleared so that a compile failure below does not leave the destructor a deleted id.
    program_ = 0;
  }
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vs) return false;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
#ifndef __EMSCRIPTEN__
  // The hint takes effect at the next link, so it has to come before glLinkProgram; it tells the
  // driver that the binary will be asked for.
  if (cached) glProgramParameteri(program_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
#endif
  glLinkProgram(program_);
  // Shaders still attached are only flagged here; GL frees them when the program goes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(length) + 1);
    glGetProgramInfoLog(program_, length, nullptr, log.data());
    error = log.data();
    return false;
  }
  if (cached) cache->Store(program_, sources.vertex, sources.fragment);
  return true;
}

bool GlProgram::Ready(std::string& error, const GlProgramCache* cache) {
  if (!tried_) {
    tried_ = true;
    // Without kept_ nothing is built and error stays untouched, yet the attempt counts and the
    // answer remains false.
    built_ = kept_ && Build(sources_, error, cache);
  }
  return built_;
}

GLint GlProgram::Location(const char* name) {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  GLint location = glGetUniformLocation(program_, name);
  // A name the program does not use is remembered too, as -1, which glUniform calls silently
  // ignore.
  locations_.emplace(name, location);
  return location;
}

}  // namespace sprint
