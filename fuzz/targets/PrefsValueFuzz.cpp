// Saved preference cells as another program may leave them: the first byte picks the kind the
// game wrote, the second the storage class of the cell, the rest is its contents.
#include <cstring>
#include <string>

#include "FuzzTargets.h"
#include "platform/save/PlayerPrefsValue.h"

namespace sprint::fuzz {

int FuzzPrefsValue(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int64_t kind = static_cast<int8_t>(data[0]) % 4;  // 0-2 and a few unknown ones
  PrefsCell cell;
  cell.type = static_cast<PrefsCell::Type>(data[1] % 5);
  const uint8_t* rest = data + 2;
  const size_t restSize = size - 2;
  if (cell.type == PrefsCell::Type::Integer || cell.type == PrefsCell::Type::Real) {
    uint8_t bytes[8] = {};
    std::memcpy(bytes, rest, restSize < 8 ? restSize : 8);
    std::memcpy(cell.type == PrefsCell::Type::Integer ? static_cast<void*>(&cell.integer)
                                                      : static_cast<void*>(&cell.real),
                bytes, 8);
  } else {
    cell.bytes.assign(reinterpret_cast<const char*>(rest), restSize);
  }
  DecodedPrefsValue decoded = DecodePrefsValue(kind, cell);
  Expect(decoded.ok == decoded.problem.empty(), "a problem exactly when the cell is refused");
  if (decoded.ok) {
    Expect(static_cast<int64_t>(decoded.value.index()) == kind, "the value has the kind asked for");
    // A text that reads as a number must read as the same number again (what a save writes back).
    if (auto* i = std::get_if<int>(&decoded.value)) {
      DecodedPrefsValue again = DecodePrefsValue(kind, {PrefsCell::Type::Integer, *i, 0, {}});
      Expect(again.ok && std::get<int>(again.value) == *i, "whole numbers read back the same");
    }
  }
  Expect(DescribePrefsCell(cell).size() < 120, "log descriptions stay short");
  return 0;
}

}  // namespace sprint::fuzz
