// Translation files: any bytes parse or are refused with a reason; texts and ids stay within
// their limits, lower-case without trouble, and the content check gives a line for each problem.
#include <string>

#include "FuzzTargets.h"
#include "language/TextCase.h"
#include "language/TranslationCheck.h"
#include "language/TranslationFile.h"

namespace sprint::fuzz {

int FuzzTranslationFile(const uint8_t* data, size_t size) {
  const std::string xml(reinterpret_cast<const char*>(data), size);
  TranslationFile file = TranslationFile::Parse(xml);
  Expect(file.ok == file.error.empty(), "a reason exactly when the file is refused");
  if (!file.ok) {
    Expect(file.entries.empty(), "no texts from a refused file");
    return 0;
  }
  Expect(size <= TranslationFile::kMaxFileBytes, "oversized files refused");
  for (const TranslationFile::Entry& entry : file.entries) {
    Expect(entry.text.size() <= TranslationFile::kMaxTextBytes, "every text within its limit");
    Expect(!entry.tooLong || entry.text.empty(), "a text too long is left empty");
    Expect(entry.id.size() <= TranslationFile::kMaxIdBytes, "every id within its limit");
    Expect(entry.offset <= size, "every text starts inside the file");
    Expect(ToLowerUtf8(entry.text).size() <= entry.text.size() * 2 + 4,
           "lowering keeps texts about as long");
  }
  const auto texts = file.Texts();
  Expect(texts.size() <= file.entries.size(), "at most one text per element");
  // Checked against itself as the English file: whatever it holds, the check ends with lines
  // inside the file.
  for (const ContentProblem& problem : CheckTranslation("f.xml", xml, file))
    Expect(problem.line >= 1, "every problem has a line");
  return 0;
}

}  // namespace sprint::fuzz
