#pragma once
// A translation file: an XML document in which every element named "string", at any depth and
// in document order, is the text of the next id (0, 1, 2, ...). Its text is all the text inside
// it; the root and every other element are ignored.
// Sizes are bounded far above any real translation (about 2 KB a file, 140 bytes a text), so a
// damaged or hostile file cannot make the game crawl: a larger file is refused, and a longer text
// is left empty and listed in tooLong for the caller to fill.
#include <cstddef>
#include <string>
#include <vector>

namespace sprint {

struct TranslationFile {
  static constexpr size_t kMaxFileBytes = 256 * 1024;
  static constexpr size_t kMaxTextBytes = 1024;

  bool ok = false;
  std::string error;  // why the document was refused ("not well-formed XML (...)", "too large ...")
  size_t errorOffset = 0;  // the byte the refusal points at
  std::vector<std::string> strings;
  std::vector<size_t> tooLong;  // ids whose text was longer than kMaxTextBytes
  // Per text, for the content check: where its element starts (a byte offset) and its id="..."
  // attribute as written (empty without one). The game goes by order and ignores the attribute.
  std::vector<size_t> offsets;
  std::vector<std::string> idAttributes;

  static TranslationFile Parse(const std::string& xml);
};

}  // namespace sprint
