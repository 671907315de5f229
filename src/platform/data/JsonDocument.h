#pragma once
// Reading a content file's JSON (level files, section files, palettes, the section lists): a
// byte-order mark is skipped, the size and the nesting depth are capped (a content file is input
// like any other), and the line of every value is remembered under its JSON pointer
// ("/obstacles/2/fields/speed"), so a problem found later in the file's meaning can still name
// its line. nlohmann-json does the parsing; a small scan of the same text finds the lines.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/ContentProblem.h"

namespace sprint {

struct JsonLimits {
  size_t maxBytes = 256 * 1024;
  int maxDepth = 16;
};

class JsonDocument {
 public:
  nlohmann::json root;

  // The line where the value at `pointer` begins, or that of its nearest enclosing value.
  int LineOf(const std::string& pointer) const;
  // Pointers of children: Child("/obstacles", 2) is "/obstacles/2".
  static std::string Child(const std::string& pointer, std::string_view key);
  static std::string Child(const std::string& pointer, size_t index);

  std::map<std::string, int> lines;
};

struct JsonError {
  int line = 1;
  std::string message;
};

// The parsed document, or nothing with the error's line and a short message.
std::optional<JsonDocument> ParseJsonDocument(std::string_view text, JsonError& error,
                                              const JsonLimits& limits = {});

// "number", "text", "true/false", "list", "object", "null": a value's kind as messages name it.
std::string JsonKindName(const nlohmann::json& value);

// The object of a table file that starts with "format": 1, or nothing (with the problem).
const nlohmann::json* OpenVersionedTable(const std::optional<JsonDocument>& doc,
                                         const JsonError& error, const char* file,
                                         ContentProblems& problems);

}  // namespace sprint
