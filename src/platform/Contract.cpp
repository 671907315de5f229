#include "platform/Contract.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/Log.h"

namespace sprint {

namespace {
#ifdef SPOTLIGHT_SANITIZE
ContractFailureAction gAction = ContractFailureAction::Abort;
#else
ContractFailureAction gAction = ContractFailureAction::LogAndReturn;
#endif

// The path from the source tree's src/ folder on, as the repository names it.
std::string_view SourcePath(std::string_view file) {
  size_t at = file.rfind("/src/");
  return at == std::string_view::npos ? file : file.substr(at + 1);
}
}  // namespace

ContractFailureAction contractFailureAction() {
  return gAction;
}

ContractFailureAction SetContractFailureAction(ContractFailureAction action) {
  ContractFailureAction old = gAction;
  gAction = action;
  return old;
}

void ContractFailed(const char* file, int line, const char* what) {
  std::string text = "contract failed at " + std::string(SourcePath(file)) + ":" +
                     std::to_string(line) + ": " + what;
  Log::Error(text);
  if (gAction == ContractFailureAction::Abort) {
    std::fprintf(stderr, "%s\n", text.c_str());  // the log may echo nothing (quiet tests)
    std::fflush(stderr);
    std::abort();
  }
}

}  // namespace sprint
