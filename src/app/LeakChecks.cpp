#include "app/LeakChecks.h"

#if defined(__SANITIZE_ADDRESS__) && defined(SPOTLIGHT_LSAN_SUPPRESSIONS)
#include <dlfcn.h>
#include <link.h>

#include <string_view>

// Read by LeakSanitizer at start; LSAN_OPTIONS in the environment still wins.
extern "C" const char* __lsan_default_options() {
  return "suppressions=" SPOTLIGHT_LSAN_SUPPRESSIONS;
}

namespace sprint {

void KeepGlDriverForLeakChecks() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        std::string_view name = info->dlpi_name ? info->dlpi_name : "";
        bool driver = name.find("/dri/") != name.npos || name.find("libgallium") != name.npos ||
                      name.find("libLLVM") != name.npos || name.find("_mesa.so") != name.npos;
        // Never closed: RTLD_NODELETE keeps the library mapped after its last dlclose.
        if (driver) dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

}  // namespace sprint
#else
namespace sprint {
void KeepGlDriverForLeakChecks() {}
}  // namespace sprint
#endif
