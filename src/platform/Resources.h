#pragma once
// Text resources loaded by path: LoadText("Levels/level7") reads <root>/Levels/level7.json (or
// .xml, .txt). Paths come from content files, so they are confined: only [A-Za-z0-9_ ./-], no
// "..", no absolute paths, and the resolved file (links followed) must stay inside the root.
#include <optional>
#include <string>
#include <string_view>

namespace sprint {

class ResourceStore {
 public:
  explicit ResourceStore(std::string root);
  static std::string DefaultRoot();
  const std::string& root() const { return root_; }

  // The file's text, or nothing (a refused path also writes an error line).
  std::optional<std::string> LoadText(std::string_view path) const;
  static bool IsAllowedPath(std::string_view path);

 private:
  std::string root_;
};

class Resources {
 public:
  static std::optional<std::string> LoadText(std::string_view path);
};

}  // namespace sprint
