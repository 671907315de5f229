#pragma once
// Reads the fields of a content file's JSON object: each value checked against its range and
// kind, each problem reported at its line in `file` (all of them, not only the first).
#include <initializer_list>
#include <sstream>
#include <string>

#include "platform/data/ContentProblem.h"
#include "platform/data/JsonDocument.h"

namespace sprint {

class JsonFieldReader {
 public:
  using json = nlohmann::json;
  JsonFieldReader(const JsonDocument& doc, const char* file, ContentProblems& problems)
      : doc_(doc), file_(file), problems_(problems) {}

  // The number at `key` of `object` (at pointer `at`) when it lies in [low, high].
  bool Number(const json& object, const std::string& at, const char* key, double low, double high,
              float& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number() || !(it->get<double>() >= low) ||
        !(it->get<double>() <= high))
      return Problem(it == object.end() ? at : JsonDocument::Child(at, key),
                     "\"" + std::string(key) + "\" must be a number from " + Decimal(low) + " to " +
                         Decimal(high));
    out = static_cast<float>(it->get<double>());
    return true;
  }

  bool Int(const json& object, const std::string& at, const char* key, int low, int high,
           int& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer() || *it < low || *it > high)
      return Problem(it == object.end() ? at : JsonDocument::Child(at, key),
                     "\"" + std::string(key) + "\" must be a whole number from " +
                         std::to_string(low) + " to " + std::to_string(high));
    out = it->get<int>();
    return true;
  }

  const json* List(const json& object, const std::string& at, const char* key, size_t least,
                   size_t most) {
    auto it = object.find(key);
    if (it != object.end() && it->is_array() && it->size() >= least && it->size() <= most)
      return &*it;
    Problem(it == object.end() ? at : JsonDocument::Child(at, key),
            "needs \"" + std::string(key) + "\": a list of " + std::to_string(least) + " to " +
                std::to_string(most));
    return nullptr;
  }

  const json* Object(const json& object, const std::string& at, const char* key) {
    auto it = object.find(key);
    if (it != object.end() && it->is_object()) return &*it;
    Problem(it == object.end() ? at : JsonDocument::Child(at, key),
            "needs \"" + std::string(key) + "\": an object");
    return nullptr;
  }

  // Reports each key of `object` that is not one of `known` (the game ignores it).
  void UnknownKeys(const json& object, const std::string& at,
                   std::initializer_list<const char*> known) {
    for (auto it = object.begin(); it != object.end(); ++it) {
      bool listed = false;
      for (const char* key : known) listed = listed || it.key() == key;
      if (!listed)
        Problem(JsonDocument::Child(at, it.key()),
                "unknown key \"" + it.key().substr(0, 64) + "\" (the game ignores it)");
    }
  }

  bool Problem(const std::string& at, std::string message) {
    problems_.push_back({file_, doc_.LineOf(at), std::move(message)});
    return false;
  }

 private:
  static std::string Decimal(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
  }

  const JsonDocument& doc_;
  const char* file_;
  ContentProblems& problems_;
};

}  // namespace sprint
