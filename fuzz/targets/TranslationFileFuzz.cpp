// Translation files: any bytes parse or are refused with a reason; texts stay within their limit
// and lower-case without trouble.
#include <string>

#include "FuzzTargets.h"
#include "language/TextCase.h"
#include "language/TranslationFile.h"

namespace sprint::fuzz {

int FuzzTranslationFile(const uint8_t* data, size_t size) {
  TranslationFile file =
      TranslationFile::Parse(std::string(reinterpret_cast<const char*>(data), size));
  Expect(file.ok == file.error.empty(), "a reason exactly when the file is refused");
  if (!file.ok) {
    Expect(file.strings.empty(), "no texts from a refused file");
    return 0;
  }
  Expect(size <= TranslationFile::kMaxFileBytes, "oversized files refused");
  for (size_t id : file.tooLong) Expect(id < file.strings.size(), "too-long ids are ids of texts");
  for (const std::string& text : file.strings) {
    Expect(text.size() <= TranslationFile::kMaxTextBytes, "every text within its limit");
    Expect(ToLowerUtf8(text).size() <= text.size() * 2 + 4, "lowering keeps texts about as long");
  }
  return 0;
}

}  // namespace sprint::fuzz
