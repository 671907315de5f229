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
  // SPOTLIGHT_RESOURCES when set; else the installed layout beside the program
  // (<prefix>/games/spotlight-sprint reads <prefix>/share/spotlight-sprint); else the source
  // tree the program was built from; else a resources folder beside the program.
  static std::string DefaultRoot();
  // The same choice for a given program path and setting (empty: unset), for tests.
  static std::string RootFor(const std::string& programPath, const std::string& setting,
                             const std::string& builtFrom);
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
