#pragma once
// --validate-content's check of the text files (resources/Languages/<Language>.xml). Each file is
// well-formed UTF-8 XML within the size limits and has exactly the ids it should, once each:
// English.xml every id the game asks for (GameTextIds), a translation every id of English.xml.
// A translated text is not empty where English has one, and keeps what the game fills in: a
// text whose English ends in "#" (a number follows) ends so too, and one whose English holds
// "{n}" holds it too. Every problem is one line naming the file and line.
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/ContentProblem.h"

namespace sprint {

struct TranslationFile;

// English.xml against the ids the game asks for.
ContentProblems CheckEnglishTexts(const std::string& file, std::string_view text,
                                  const std::vector<std::string_view>& gameIds);
// A translation against English.xml as parsed.
ContentProblems CheckTranslation(const std::string& file, std::string_view text,
                                 const TranslationFile& english);

}  // namespace sprint
