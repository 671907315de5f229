/*
 * Finds the folder the game's text resources live in and reads files from it by relative path.
 * Choosing the root and reading are separate steps: the root is kept as a plain string, and a
 * missing folder only shows when a load resolves it. A load checks the spelling of the path first,
 * then where the file really lies on disk.
 */
#include "platform/data/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Contract.h"
#include "platform/Log.h"
#include "platform/scene/Engine.h"

namespace fs = std::filesystem;

namespace sprint {

ResourceStore::ResourceStore(std::string root) : root_(std::move(root)) {}

// The first choice that applies wins, and a setting is taken as it is, without looking at the
// disk.
std::string ResourceStore::RootFor(const std::string& programPath, const std::string& setting,
                                   const std::string& builtFrom) {
  if (!setting.empty()) return setting;
  std::error_code ec;
  if (!programPath.empty()) {
    // Two levels up from the program: /opt/x/games/spotlight-sprint gives
    // /opt/x/share/spotlight-sprint. It counts only if it holds a Levels folder.
    fs::path installed =
        fs::path(programPath).parent_path().parent_path() / "share" / "spotlight-sprint";
    if (fs::is_directory(installed / "Levels", ec)) return installed.string();
  }
  if (fs::is_directory(builtFrom, ec)) return builtFrom;
  if (!programPath.empty()) return (fs::path(programPath).parent_path() / "resources").string();
  return "resources";
}

std::string ResourceStore::DefaultRoot() {
  const char* env = std::getenv("SPOTLIGHT_RESOURCES");
  std::error_code ec;
  // If the link can't be read, the program path stays empty and both choices that depend on it are
  // skipped.
  fs::path program = fs::read_symlink("/proc/self/exe", ec);
  return RootFor(ec ? std::string() : program.string(), env ? env : "", SPOTLIGHT_RESOURCE_DIR);
}

bool ResourceStore::IsAllowedPath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  for (char c : path) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == ' ' || c == '.' || c == '/' || c == '-';
    if (!ok) return false;
  }
  // Compares whole components, so "a..b" passes while "a/../b" is refused.
  for (const auto& part : fs::path(path))
    if (part == "..") return false;
  return true;
}

// Goes component by component, because a plain text prefix would put /data/res2 inside /data/res.
// Both paths must already be canonical.
static bool IsInside(const fs::path& file, const fs::path& root) {
  auto rootIt = root.begin(), fileIt = file.begin();
  for (; rootIt != root.end(); ++rootIt, ++fileIt)
    if (fileIt == file.end() || *rootIt != *fileIt) return false;
  return true;
}

std::optional<std::string> ResourceStore::LoadText(std::string_view path) const {
  if (!IsAllowedPath(path)) {
    Log::Error("resource path refused: \"" + std::string(path) + "\"");
    return std::nullopt;
  }
  std::error_code ec;
  fs::path root = fs::canonical(root_, ec);
  if (ec) {
    Log::Error("resource folder missing: " + root_);
    return std::nullopt;
  }
  fs::path base = root / std::string(path);
  // The bare name is tried first, so a path that already has its extension works. Extensions are
  // appended, not replaced: "level7.v2" becomes "level7.v2.json".
  for (const char* ext : {"", ".json", ".xml", ".txt"}) {
    fs::path candidate = base;
    if (*ext) candidate += ext;
    if (!fs::is_regular_file(candidate, ec)) continue;
    fs::path resolved = fs::canonical(candidate, ec);
    if (ec) continue;
    if (!IsInside(resolved, root)) {
      Log::Error("resource path refused (leaves the resource folder): \"" + std::string(path) +
                 "\"");
      return std::nullopt;
    }
    std::ifstream in(resolved, std::ios::binary);
    if (!in) continue;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file gives an empty string, which callers can tell from nothing.
    return text.str();
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  Engine* e = Engine::Current();
  SPOTLIGHT_EXPECT(e, "Resources needs a running engine (its resources folder)",
                   ResourceStore(ResourceStore::DefaultRoot()).LoadText(path));
  return e->resources().LoadText(path);
}

}  // namespace sprint
