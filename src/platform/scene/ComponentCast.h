#pragma once
// dynamic_cast from a component to T, remembered per concrete type. A failing dynamic_cast walks
// the concrete type's bases comparing type names, and component lookups try it on every
// component of an object; the answer depends only on the pair of types, so each T keeps a small
// table of (concrete type, pointer offset) and the cast proper runs once per pair.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace sprint {

class Component;

// The same pointer, but as an expression that depends on T: clang checks expressions that do not
// depend on the template's parameters where the template is defined, and Component is not
// complete there; where ComponentCast is used, it is.
template <class T, class U>
U* AsDependentOn(U* pointer) {
  return pointer;
}

template <class T>
T* ComponentCast(Component* component) {
  if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
    return component;
  } else {
    if (!component) return nullptr;
    struct Entry {
      const std::type_info* type;
      std::ptrdiff_t offset;  // kNotA: the type is not a T
    };
    constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    constexpr int kCapacity = 24;  // further types fall back to dynamic_cast, still correct
    static Entry entries[kCapacity];
    static int count = 0;
    const std::type_info* type = &typeid(*AsDependentOn<T>(component));
    for (int i = 0; i < count; ++i)
      if (entries[i].type == type)
        return entries[i].offset == kNotA
                   ? nullptr
                   : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + entries[i].offset);
    T* cast = dynamic_cast<T*>(component);
    if (count < kCapacity)
      entries[count++] = {
          type, cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : kNotA};
    return cast;
  }
}

template <class T>
const T* ComponentCast(const Component* component) {
  return ComponentCast<T>(const_cast<Component*>(component));
}

}  // namespace sprint
