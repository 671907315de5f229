#include "platform/data/JsonDocument.h"

#include <vector>

namespace sprint {

// How the lines are found: one pass over the text keeps a stack of the open objects and lists,
// with the key or index of the value being read in each. Wherever a value begins (a string that
// is not a key, a number or word, an opening brace or bracket), its pointer is recorded with the
// current line. The pass also measures the nesting depth, so a file nested too deeply is refused
// before nlohmann-json sees it. It never reads past the text and tolerates broken input (the
// parser reports the real error).

namespace {

struct OpenValue {
  bool isObject = false;
  bool expectingKey = false;
  size_t index = 0;
  std::string key;
  std::string pointer;
};

std::string ValuePointer(const std::vector<OpenValue>& stack) {
  if (stack.empty()) return "";
  const OpenValue& top = stack.back();
  return top.isObject ? JsonDocument::Child(top.pointer, top.key)
                      : JsonDocument::Child(top.pointer, top.index);
}

// Returns the depth reached; stops early once it passes maxDepth.
int ScanLines(std::string_view text, int maxDepth, std::map<std::string, int>& lines,
              int& lineOfDeepest) {
  std::vector<OpenValue> stack;
  int line = 1, depth = 0;
  size_t i = 0;
  auto record = [&] { lines.emplace(ValuePointer(stack), line); };
  while (i < text.size()) {
    char c = text[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (c == '"') {
      size_t start = ++i;
      while (i < text.size() && text[i] != '"' && text[i] != '\n') i += text[i] == '\\' ? 2 : 1;
      std::string_view content = text.substr(start, std::min(i, text.size()) - start);
      if (i < text.size() && text[i] == '"') ++i;
      if (!stack.empty() && stack.back().isObject && stack.back().expectingKey) {
        stack.back().key = std::string(content);
        stack.back().expectingKey = false;
      } else {
        record();
      }
    } else if (c == '{' || c == '[') {
      record();
      OpenValue open;
      open.isObject = c == '{';
      open.expectingKey = open.isObject;
      open.pointer = ValuePointer(stack);
      stack.push_back(std::move(open));
      if (static_cast<int>(stack.size()) > depth) {
        depth = static_cast<int>(stack.size());
        lineOfDeepest = line;
        if (depth > maxDepth) return depth;
      }
      ++i;
    } else if (c == '}' || c == ']') {
      if (!stack.empty()) stack.pop_back();
      ++i;
    } else if (c == ',') {
      if (!stack.empty()) {
        if (stack.back().isObject)
          stack.back().expectingKey = true;
        else
          ++stack.back().index;
      }
      ++i;
    } else if (c == ' ' || c == '\t' || c == '\r' || c == ':') {
      ++i;
    } else {
      record();
      while (i < text.size() && std::string_view(",}] \t\r\n").find(text[i]) == std::string::npos)
        ++i;
    }
  }
  return depth;
}

int LineAtByte(std::string_view text, size_t byte) {
  int line = 1;
  for (size_t i = 0; i < byte && i < text.size(); ++i)
    if (text[i] == '\n') ++line;
  return line;
}

// nlohmann's message without its "[json.exception...] parse error at line 3, column 5: " head.
std::string ShortParseMessage(const std::string& what) {
  std::string message = what;
  if (auto column = message.find(", column "); column != std::string::npos)
    if (auto colon = message.find(": ", column); colon != std::string::npos)
      message = message.substr(colon + 2);
  if (message.rfind("syntax error while parsing value - ", 0) == 0) message = message.substr(35);
  return message.empty() ? "not valid JSON" : "not valid JSON: " + message;
}

}  // namespace

int JsonDocument::LineOf(const std::string& pointer) const {
  std::string p = pointer;
  while (true) {
    if (auto it = lines.find(p); it != lines.end()) return it->second;
    if (p.empty()) return 1;
    p = p.substr(0, p.rfind('/'));
  }
}

std::string JsonDocument::Child(const std::string& pointer, std::string_view key) {
  std::string out = pointer + "/";
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

std::string JsonDocument::Child(const std::string& pointer, size_t index) {
  return pointer + "/" + std::to_string(index);
}

std::optional<JsonDocument> ParseJsonDocument(std::string_view text, JsonError& error,
                                              const JsonLimits& limits) {
  if (text.size() > limits.maxBytes) {
    error = {1, "the file is larger than " + std::to_string(limits.maxBytes / 1024) + " KiB"};
    return std::nullopt;
  }
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  JsonDocument doc;
  int deepestLine = 1;
  if (ScanLines(text, limits.maxDepth, doc.lines, deepestLine) > limits.maxDepth) {
    error = {deepestLine, "nested more than " + std::to_string(limits.maxDepth) + " levels deep"};
    return std::nullopt;
  }
  try {
    doc.root = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    size_t byte = e.byte > 0 ? e.byte - 1 : 0;
    error = {LineAtByte(text, byte), ShortParseMessage(e.what())};
    return std::nullopt;
  } catch (const nlohmann::json::exception& e) {
    error = {1, std::string("not valid JSON: ") + e.what()};
    return std::nullopt;
  }
  return doc;
}

std::string JsonKindName(const nlohmann::json& value) {
  if (value.is_number()) return "a number";
  if (value.is_string()) return "a text";
  if (value.is_boolean()) return "true/false";
  if (value.is_array()) return "a list";
  if (value.is_object()) return "an object";
  return "null";
}

const nlohmann::json* OpenVersionedTable(const std::optional<JsonDocument>& doc,
                                         const JsonError& error, const char* file,
                                         ContentProblems& problems) {
  if (!doc) {
    problems.push_back({file, error.line, error.message});
    return nullptr;
  }
  if (!doc->root.is_object()) {
    problems.push_back({file, 1, "holds one JSON object, not " + JsonKindName(doc->root)});
    return nullptr;
  }
  auto format = doc->root.find("format");
  if (format == doc->root.end() || *format != 1) {
    problems.push_back({file, doc->LineOf("/format"), "needs \"format\": 1"});
    return nullptr;
  }
  return &doc->root;
}

}  // namespace sprint
