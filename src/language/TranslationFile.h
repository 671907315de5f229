#pragma once
// A translation file: an XML document in which every element named "string", at any depth and
// in document order, is one text, named by its id="..." attribute. Its text is all the text
// inside it; the root and every other element are ignored.
// Sizes are bounded far above any real translation (about 6 KB a file, 140 bytes a text), so a
// damaged or hostile file cannot make the game crawl: a larger file is refused, and a longer text
// is left empty and marked tooLong for the caller to fill.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace sprint {

struct TranslationFile {
  static constexpr size_t kMaxFileBytes = 256 * 1024;
  static constexpr size_t kMaxTextBytes = 1024;
  static constexpr size_t kMaxIdBytes = 64;  // a longer id is cut there (and is never the game's)

  struct Entry {
    std::string id;  // as written (empty without one)
    std::string text;
    size_t offset = 0;  // where its element starts, for the content check's line numbers
    bool tooLong = false;
  };

  bool ok = false;
  std::string error;  // why the document was refused ("not well-formed XML (...)", "too large ...")
  size_t errorOffset = 0;      // the byte the refusal points at
  size_t rootOffset = 0;       // where the root element starts
  std::vector<Entry> entries;  // in document order

  static TranslationFile Parse(const std::string& xml);

  // The texts by id as the game reads them: the first element of each id counts, an element
  // without an id or with a text that is too long gives none.
  std::map<std::string, std::string, std::less<>> Texts() const;
};

}  // namespace sprint
