/*
 * Saves linked GL programs as files and links later programs from them. The constructor decides
 * once whether the cache works, and an empty folder_ turns Load and Store into no-ops. Both get
 * their file name from PathFor, a hash of driver name and sources, so a changed shader or driver
 * leads to another file. Load checks the header before the driver sees the payload, and Store
 * writes that same header.
 */
#include "platform/sdl/GlProgramCache.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace sprint {

namespace {

constexpr char kMagic[4] = {'S', 'S', 'P', 'B'};
// Magic at byte 0, format at 4, payload length at 8, the numbers in the machine's own byte order.
constexpr size_t kHeader = 12;  // magic, binary format, payload length

uint64_t Fnv1a(uint64_t hash, const std::string& text) {
  for (unsigned char c : text) hash = (hash ^ c) * 0x100000001b3ull;
  return (hash ^ 0xff) * 0x100000001b3ull;  // a separator, so "ab"+"c" differs from "a"+"bc"
}

void PutU32(std::vector<char>& out, size_t at, uint32_t v) {
  std::memcpy(out.data() + at, &v, 4);
}

uint32_t GetU32(const std::vector<char>& in, size_t at) {
  uint32_t v = 0;
  std::memcpy(&v, in.data() + at, 4);
  return v;
}

}  // namespace

// Queries GL, so a context must be current.
GlProgramCache::GlProgramCache(std::string folder, std::string driverName)
    : folder_(std::move(folder)), driverName_(std::move(driverName)) {
  GLint formats = 0;
#ifndef __EMSCRIPTEN__  // WebGL 2 keeps no program binaries
  if (epoxy_gl_version() >= 41 || epoxy_has_gl_extension("GL_ARB_get_program_binary"))
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
#endif
  std::error_code ec;
  // create_directories returns false for a folder that already exists, hence the second test.
  const bool ready = formats > 0 && !folder_.empty() &&
                     (std::filesystem::create_directories(folder_, ec) ||
                      std::filesystem::is_directory(folder_, ec));
  if (!ready) folder_.clear();
}

std::string GlProgramCache::DefaultFolder() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
    return std::string(xdg) + "/spotlight-sprint/programs";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.cache/spotlight-sprint/programs";
  return {};
}

std::string GlProgramCache::PathFor(const std::string& vertex, const std::string& fragment) const {
  uint64_t hash = 0xcbf29ce484222325ull;
  hash = Fnv1a(Fnv1a(Fnv1a(hash, driverName_), vertex), fragment);
  // 16 hex digits, ".bin" and the terminator take 21 of the 32 bytes.
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.bin", static_cast<unsigned long long>(hash));
  return folder_ + "/" + name;
}

bool GlProgramCache::Load(GLuint program, const std::string& vertex,
                          const std::string& fragment) const {
  if (!enabled()) return false;
  std::ifstream in(PathFor(vertex, fragment), std::ios::binary);
  if (!in) return false;
  std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The stored length catches a truncated file: one of 5012 bytes must say 5000 at byte 8. A file
  // with a header alone is refused too.
  if (file.size() <= kHeader || std::memcmp(file.data(), kMagic, 4) != 0 ||
      GetU32(file, 8) != file.size() - kHeader)
    return false;
#ifndef __EMSCRIPTEN__  // never enabled in the browser: WebGL 2 has no binaries
  glProgramBinary(program, GetU32(file, 4), file.data() + kHeader,
                  static_cast<GLsizei>(file.size() - kHeader));
#endif
  // The link status tells whether the driver accepted the binary.
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  return linked != 0;
}

void GlProgramCache::Store(GLuint program, const std::string& vertex,
                           const std::string& fragment) const {
  if (!enabled()) return;
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return;
  std::vector<char> file(kHeader + static_cast<size_t>(length));
  GLsizei written = 0;
  GLenum format = 0;
#ifndef __EMSCRIPTEN__
  glGetProgramBinary(program, length, &written, &format, file.data() + kHeader);
#endif
  if (written <= 0) return;
  // The driver may write fewer bytes than it announced, and the length in the header must match
  // the file for Load to accept it.
  file.resize(kHeader + static_cast<size_t>(written));
  std::memcpy(file.data(), kMagic, 4);
  PutU32(file, 4, format);
  PutU32(file, 8, static_cast<uint32_t>(written));
  // Written aside and renamed into place, so a reader never sees half a file.
  const std::string path = PathFor(vertex, fragment);
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);  // it may have been cleared since start-up
  // The process id keeps two running instances from writing the same temporary file.
  const std::string aside = path + ".tmp" + std::to_string(getpid());
  {
    std::ofstream out(aside, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    // Flushing here brings out a late write error, such as a full disk, before the rename could
    // publish the file.
    if (!out.flush()) {
      out.close();
      std::remove(aside.c_str());
      return;
    }
  }
  std::filesystem::rename(aside, path, ec);
  if (ec) std::filesystem::remove(aside, ec);
}

}  // namespace sprint
