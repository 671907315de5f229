#pragma once
// The one loader of section files: it finds resources/Platforms/Platform_<id>.json, reads each
// file once and registers it as the object template "Platforms/Platform_<id>", which builds the
// section anew on every use. A file that cannot be used is left out, with its problems returned.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level/SectionFile.h"
#include "platform/data/ContentProblem.h"

namespace sprint {

class ResourceStore;
class Templates;

class SectionLibrary {
 public:
  static std::string TemplateName(std::string_view id) {
    return "Platforms/Platform_" + std::string(id);
  }
  static std::string FileName(std::string_view id) {
    return "Platforms/Platform_" + std::string(id) + ".json";
  }
  // Ids of the section files in the resources folder, in name order (at most 500).
  static std::vector<std::string> SectionIds(const ResourceStore& resources);
  // A section id names a file: letters, digits, '_' and '-' only, at most 64 characters.
  static bool IsValidId(std::string_view id);

  struct Loaded {
    std::vector<std::string> ids;  // the sections registered
    std::vector<std::shared_ptr<const SectionPlan>> plans;
    ContentProblems problems;
  };
  // Reads every section file; registers the usable ones when templates is given.
  static Loaded LoadAll(const ResourceStore& resources, std::shared_ptr<const SectionKit> kit,
                        Templates* templates);
};

}  // namespace sprint
