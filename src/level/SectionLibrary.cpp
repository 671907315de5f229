/*
 * Turns the section files of a folder into plans and templates. LoadAll walks the ids that
 * SectionIds finds, parses each text with the kit and gathers problems as it goes, so one bad file
 * does not stop the rest. A parsed plan is held by shared pointer, both in the result and in the
 * template's builder, so it lives as long as either does.
 */
#include "level/SectionLibrary.h"

#include <algorithm>
#include <filesystem>

#include "platform/data/Resources.h"
#include "platform/scene/Templates.h"

namespace fs = std::filesystem;

namespace sprint {

namespace {
constexpr size_t kMaxSections = 500;
constexpr std::string_view kPrefix = "Platform_";
constexpr std::string_view kExtension = ".json";
}  // namespace

bool SectionLibrary::IsValidId(std::string_view id) {
  if (id.empty() || id.size() > 64) return false;
  return std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

std::vector<std::string> SectionLibrary::SectionIds(const ResourceStore& resources) {
  std::vector<std::string> ids;
  std::error_code ec;
  // With an error code, a missing folder ends the loop at once and gives an empty list instead of
  // an exception.
  fs::directory_iterator it(fs::path(resources.root()) / "Platforms", ec), end;
  for (; !ec && it != end && ids.size() < kMaxSections; it.increment(ec)) {
    std::string name = it->path().filename().string();
    // The name must be longer than prefix and extension together, so "Platform_.json" with its
    // empty id is skipped.
    if (name.size() <= kPrefix.size() + kExtension.size() || name.rfind(kPrefix, 0) != 0 ||
        name.substr(name.size() - kExtension.size()) != kExtension)
      continue;
    std::string id = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kExtension.size());
    if (IsValidId(id)) ids.push_back(std::move(id));
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

SectionLibrary::Loaded SectionLibrary::LoadAll(const ResourceStore& resources,
                                               std::shared_ptr<const SectionKit> kit,
                                               Templates* templates) {
  Loaded loaded;
  for (const std::string& id : SectionIds(resources)) {
    const std::string file = FileName(id);
    auto text = resources.LoadText(file);
    if (!text) {
      loaded.problems.push_back({file, 1, "cannot be read"});
      continue;
    }
    auto plan = ParseSectionFile(*text, id, file, *kit, loaded.problems);
    if (!plan) continue;
    auto shared = std::make_shared<const SectionPlan>(std::move(*plan));
    loaded.ids.push_back(id);
    loaded.plans.push_back(shared);
    // The builder runs after LoadAll has returned, so it captures both shared pointers by value.
    if (templates)
      templates->Register(TemplateName(id), [shared, kit](Transform* parent) {
        return BuildSection(*shared, *kit, parent);
      });
  }
  return loaded;
}

}  // namespace sprint
