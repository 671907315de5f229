#pragma once
// A content table read from its file among the resources: what the table's reader makes of the
// text (nothing when it is unusable, with the reasons in `problems`); a file that is not there
// is a problem too ("<file>:1: is missing").
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/data/ContentProblem.h"
#include "platform/data/Resources.h"

namespace sprint {

template <class Read>
auto ReadContentFile(const ResourceStore& resources, const std::string& file,
                     ContentProblems& problems, Read read) -> decltype(read("", problems)) {
  if (auto text = resources.LoadText(file)) return read(*text, problems);
  problems.push_back({file, 1, "is missing"});
  return std::nullopt;
}

// The same from the running game's resources, every problem written as an error line.
template <class Read>
auto LoadContentFile(const std::string& file, Read read)
    -> decltype(read("", std::declval<ContentProblems&>())) {
  ContentProblems problems;
  decltype(read("", problems)) table;
  if (auto text = Resources::LoadText(file))
    table = read(*text, problems);
  else
    problems.push_back({file, 1, "is missing"});
  for (const ContentProblem& problem : problems) Log::Error(problem.Text());
  return table;
}

}  // namespace sprint
