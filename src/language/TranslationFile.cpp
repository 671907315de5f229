/*
 * Parses an XML document with pugixml into a list of texts. Parse refuses a file for its size, its
 * syntax or a missing root, each time returning with an error and ok still false; otherwise a
 * StringCollector walks the tree and appends entries to the file being built. The list keeps
 * duplicates and entries without an id, and Texts reduces it to one text per id.
 */
#include "language/TranslationFile.h"

#include <pugixml.hpp>
#include <set>
#include <string_view>

namespace sprint {

namespace {

// Every "string" element in document order, with the text of all its descendants.
class StringCollector : public pugi::xml_tree_walker {
 public:
  explicit StringCollector(TranslationFile& file) : file_(file) {}
  // Returning true keeps the walk going into children, so a "string" inside another becomes an
  // entry too, and its text also counts in the outer one.
  bool for_each(pugi::xml_node& node) override {
    if (node.type() != pugi::node_element || std::string_view(node.name()) != "string") return true;
    TranslationFile::Entry entry;
    entry.text = InnerText(node);
    if (entry.text.size() > TranslationFile::kMaxTextBytes) {
      entry.tooLong = true;
      entry.text.clear();
    }
    // pugixml gives a negative offset when it has none, which becomes 0 here.
    const ptrdiff_t offset = node.offset_debug();
    entry.offset = offset > 0 ? static_cast<size_t>(offset) : 0;
    entry.id = std::string(node.attribute("id").value()).substr(0, TranslationFile::kMaxIdBytes);
    file_.entries.push_back(std::move(entry));
    return true;
  }

 private:
  // Walks the element's descendants without recursion, so deep nesting cannot exhaust the stack.
  static std::string InnerText(const pugi::xml_node& element) {
    std::string text;
    pugi::xml_node n = element.first_child();
    // Goes down to the first child, else climbs until a node has a next sibling, and stops on
    // reaching the element again. <string>a<b>c</b>d</string> gives "acd".
    while (n) {
      if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) text += n.value();
      if (n.first_child()) {
        n = n.first_child();
        continue;
      }
      while (n && n != element && !n.next_sibling()) n = n.parent();
      if (!n || n == element) break;
      n = n.next_sibling();
    }
    return text;
  }

  TranslationFile& file_;
};

}  // namespace

TranslationFile TranslationFile::Parse(const std::string& xml) {
  TranslationFile file;
  // Tested before parsing, so an oversized file costs no parse.
  if (xml.size() > kMaxFileBytes) {
    file.error = "too large (" + std::to_string(xml.size()) +
                 " bytes; a translation file may have " + std::to_string(kMaxFileBytes) + ")";
    return file;
  }
  pugi::xml_document document;
  pugi::xml_parse_result result =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    file.error = "not well-formed XML (" + std::string(result.description()) + " at byte " +
                 std::to_string(result.offset) + ")";
    file.errorOffset = result.offset > 0 ? static_cast<size_t>(result.offset) : 0;
    return file;
  }
  if (!document.document_element()) {
    file.error = "not well-formed XML (no root element)";
    return file;
  }
  const ptrdiff_t rootOffset = document.document_element().offset_debug();
  file.rootOffset = rootOffset > 0 ? static_cast<size_t>(rootOffset) : 0;
  StringCollector collector(file);
  document.traverse(collector);
  file.ok = true;
  return file;
}

std::map<std::string, std::string, std::less<>> TranslationFile::Texts() const {
  std::map<std::string, std::string, std::less<>> texts;
  std::set<std::string_view> seen;
  for (const Entry& entry : entries) {
    // The id is marked as seen even when its text is too long, so a later duplicate does not take
    // its place.
    if (entry.id.empty() || !seen.insert(entry.id).second) continue;
    if (!entry.tooLong) texts.emplace(entry.id, entry.text);
  }
  return texts;
}

}  // namespace sprint
