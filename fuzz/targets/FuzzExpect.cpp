/*
 * Turns a broken property into a crash: a failed check prints its text to stderr and aborts, which
 * libFuzzer reports as a failing input.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "FuzzTargets.h"

namespace sprint::fuzz {

void Expect(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz target: expected %s\n", what);
  std::abort();
}

// Empty text counts as one line, and "a\n" as two.
int LineCount(std::string_view text) {
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

void ExpectLinesIn(const ContentProblems& problems, std::string_view text) {
  const int lines = LineCount(text);
  for (const ContentProblem& p : problems) {
    Expect(p.line >= 1 && p.line <= lines, "every problem's line is in the file");
    Expect(!p.message.empty(), "every problem says what is wrong");
  }
}

}  // namespace sprint::fuzz
