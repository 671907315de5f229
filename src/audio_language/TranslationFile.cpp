/*
 * Parses XML from memory and collects the text of its "string" elements. Parse lets pugixml walk
 * the whole tree with a StringCollector, which appends straight to the result's list; ok turns
 * true only after that walk, and a refused document leaves the list empty.
 */
#include "audio_language/TranslationFile.h"

#include <pugixml.hpp>

namespace sprint {

namespace {

// Every "string" element in document order, with the text of all its descendants.
class StringCollector : public pugi::xml_tree_walker {
 public:
  explicit StringCollector(std::vector<std::string>& out) : out_(out) {}
  bool for_each(pugi::xml_node& node) override {
    if (node.type() == pugi::node_element && std::string_view(node.name()) == "string")
      out_.push_back(InnerText(node));
    // True keeps the walk going into children, so a "string" inside another gets its own entry
    // after the outer one, whose text already includes it.
    return true;
  }

 private:
  // Walks the element's descendants without recursion, so deep nesting cannot exhaust the stack.
  static std::string InnerText(const pugi::xml_node& element) {
    std::string text;
    pugi::xml_node n = element.first_child();
    while (n) {
      if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) text += n.value();
      if (n.first_child()) {
        n = n.first_child();
        continue;
      }
      while (n && n != element && !n.next_sibling()) n = n.parent();
      // Back at the element, the walk must stop, or it would run on into the element's siblings.
      // With "a", a child holding "b", then "c", it climbs from "b" to the child, moves on to "c"
      // and returns "abc".
      if (!n || n == element) break;
      n = n.next_sibling();
    }
    return text;
  }

  std::vector<std::string>& out_;
};

}  // namespace

TranslationFile TranslationFile::Parse(const std::string& xml) {
  TranslationFile file;
  pugi::xml_document document;
  pugi::xml_parse_result result =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    file.error = std::string(result.description()) + " at byte " + std::to_string(result.offset);
    return file;
  }
  if (!document.document_element()) {
    file.error = "no root element";
    return file;
  }
  StringCollector collector(file.strings);
  document.traverse(collector);
  file.ok = true;
  return file;
}

}  // namespace sprint
