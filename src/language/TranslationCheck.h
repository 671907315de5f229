#pragma once
// --validate-content's check of the translation files (resources/Languages/<Language>.xml)
// against the built-in English table: the file is well-formed UTF-8 XML within the size limits,
// has exactly one text per id of the English table (so words added to the table need their
// translations), in id order (an element's id="..." must match its place), none empty or too
// long where English has a text, and a text whose English ends in "#" (a number follows) ends so
// too. Every problem names the file and line.
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/ContentProblem.h"

namespace sprint {

ContentProblems CheckTranslation(const std::string& file, std::string_view text,
                                 const std::vector<std::string>& english);

}  // namespace sprint
