#pragma once
// Assets that many objects share (meshes, materials, textures, animator controllers, fonts),
// built the first time an engine asks for them and kept until that engine goes. A key is a type
// and a name, so each asset family names its own entries. What one engine built is never another
// engine's: a mesh whose arrays went to one engine's device, or a font atlas drawn for one
// engine's frames, starts afresh in the next.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace sprint {

class SharedAssets {
 public:
  // The asset under (T, name), built by `build` (returning std::shared_ptr<T>) on the first ask.
  template <class T, class Build>
  std::shared_ptr<T> GetOrBuild(const std::string& name, Build&& build) {
    const Key key{typeid(T), name};
    if (auto it = assets_.find(key); it != assets_.end())
      return std::static_pointer_cast<T>(it->second);
    std::shared_ptr<T> made = std::forward<Build>(build)();
    assets_[key] = made;
    return made;
  }
  // The asset under (T, name), made with T's default constructor on the first ask (a table that
  // the asset family fills as it goes).
  template <class T>
  T& Get(const std::string& name) {
    return *GetOrBuild<T>(name, [] { return std::make_shared<T>(); });
  }
  template <class T>
  bool Has(const std::string& name) const {
    return assets_.count(Key{typeid(T), name}) != 0;
  }
  size_t size() const { return assets_.size(); }
  void Clear() { assets_.clear(); }

 private:
  using Key = std::pair<std::type_index, std::string>;
  std::map<Key, std::shared_ptr<void>> assets_;
};

// The running engine's shared assets, or null when no engine exists.
SharedAssets* CurrentAssets();

// The running engine's asset under (T, name); without an engine, a fresh build that nothing keeps.
template <class T, class Build>
std::shared_ptr<T> SharedAsset(const std::string& name, Build&& build) {
  if (SharedAssets* assets = CurrentAssets())
    return assets->GetOrBuild<T>(name, std::forward<Build>(build));
  return std::forward<Build>(build)();
}

}  // namespace sprint
