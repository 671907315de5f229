#pragma once
// A translation file: an XML document in which every element named "string", at any depth and
// in document order, is the text of the next id (0, 1, 2, ...). Its text is all the text inside
// it; the root and every other element are ignored.
#include <string>
#include <vector>

namespace sprint {

struct TranslationFile {
  bool ok = false;
  std::string error;  // why the document was refused
  std::vector<std::string> strings;

  static TranslationFile Parse(const std::string& xml);
};

}  // namespace sprint
