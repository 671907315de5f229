#pragma once
// How a saved preference is read back from its row: the kind the game wrote (int, float,
// string) and the cell as the file holds it now. The file may have been edited by hand or by
// another program, so a cell can hold any storage class: a number stored as text or as a real is
// that number when it is one exactly; anything else cannot be used and says why.
#include <cstdint>
#include <string>
#include <variant>

namespace sprint {

using PrefsValue = std::variant<int, float, std::string>;

enum class PrefsKind : int64_t { Int = 0, Float = 1, String = 2 };

// One cell as SQLite returns it.
struct PrefsCell {
  enum class Type { Null, Integer, Real, Text, Blob };
  Type type = Type::Null;
  int64_t integer = 0;
  double real = 0;
  std::string bytes;  // text or blob
};

struct DecodedPrefsValue {
  bool ok = false;
  PrefsValue value;
  std::string problem;  // why the cell cannot be used, when it cannot
};

DecodedPrefsValue DecodePrefsValue(int64_t kind, const PrefsCell& cell);

// A short, printable view of a cell for log lines (long or binary contents abridged).
std::string DescribePrefsCell(const PrefsCell& cell);

}  // namespace sprint
