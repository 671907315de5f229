/*
 * Aborts after printing the broken rule, so libFuzzer records the input as a crash.
 */
#include <cstdio>
#include <cstdlib>

#include "FuzzTargets.h"

namespace sprint::fuzz {

void Expect(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz target: expected %s\n", what);
  std::abort();
}

}  // namespace sprint::fuzz
