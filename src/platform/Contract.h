#pragma once
// Contracts: what a function needs of its caller, checked where the function starts.
//
//   SPOTLIGHT_EXPECT(condition, "what the caller owes");          in a function returning void
//   SPOTLIGHT_EXPECT(condition, "what the caller owes", value);   returns value otherwise
//
// A false condition is a bug in the caller, never a state the game meets in play. The failure is
// logged as an error naming the file, the line and the text; then a release build returns from
// the function (so a player's game goes on as it always did), and the sanitizer build (the dev
// preset, SPOTLIGHT_SANITIZE) aborts, so the test suite cannot pass over a broken contract.
// A guard that is ordinary control flow ("no target yet", "nothing to draw") stays a plain `if`.
namespace sprint {

enum class ContractFailureAction { LogAndReturn, Abort };

// The build's choice (Abort in the sanitizer build); tests of the logging path may change it.
ContractFailureAction contractFailureAction();
ContractFailureAction SetContractFailureAction(ContractFailureAction action);  // the old one
// Logs the failure, then aborts if the build says so. Called by SPOTLIGHT_EXPECT.
void ContractFailed(const char* file, int line, const char* what);

}  // namespace sprint

#define SPOTLIGHT_EXPECT(condition, what, ...)            \
  do {                                                    \
    if (!(condition)) [[unlikely]] {                      \
      ::sprint::ContractFailed(__FILE__, __LINE__, what); \
      return __VA_ARGS__;                                 \
    }                                                     \
  } while (false)
