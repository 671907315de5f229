#pragma once
// Sanitizer builds: the leak check at exit ignores the OpenGL driver's own allocations (see
// scripts/lsan-gl-driver.supp) and nothing else. Elsewhere these do nothing.

namespace sprint {

// Call once the GL context exists: keeps the driver's libraries loaded to the end of the
// process. The driver is otherwise unloaded before the leak check, which then cannot name it.
void KeepGlDriverForLeakChecks();

}  // namespace sprint
