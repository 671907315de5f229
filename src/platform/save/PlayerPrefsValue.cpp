/*
 * Turns a kind number and a cell into a typed value or a refusal with its reason, and gives cells
 * a short form for logs. DecodePrefsValue picks the path by kind: both number kinds go through
 * DecodeNumber, which first turns text into a number cell and then hands it to the int or float
 * converter, while strings are made from text or numbers. Bad input comes back as a result with ok
 * false, and no state is kept between calls.
 */
#include "platform/save/PlayerPrefsValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace sprint {

namespace {

std::string_view Trimmed(std::string_view text) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// A whole number, or a real number, spelled out in full by the text (surrounding blanks allowed).
std::optional<PrefsCell> NumberInText(std::string_view text) {
  text = Trimmed(text);
  if (text.empty()) return std::nullopt;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  PrefsCell number;
  // The test on end refuses leftover characters: "12.5" stops at the dot here and goes on to the
  // real parse. Digits too large for int64 go there too, and come back as a real such as 1e20.
  if (auto [end, ec] = std::from_chars(first, last, number.integer);
      ec == std::errc() && end == last) {
    number.type = PrefsCell::Type::Integer;
    return number;
  }
  if (auto [end, ec] = std::from_chars(first, last, number.real);
      ec == std::errc() && end == last) {
    number.type = PrefsCell::Type::Real;
    return number;
  }
  return std::nullopt;
}

// The argument's type chooses the variant alternative, so the converters cast to exactly int or
// float before the call.
DecodedPrefsValue Good(PrefsValue value) {
  return {true, std::move(value), {}};
}
// The value is an int 0 whatever kind was asked for, so ok must be checked before value is read.
DecodedPrefsValue Bad(std::string problem) {
  return {false, 0, std::move(problem)};
}

// A whole number that fits an int, from a number cell.
DecodedPrefsValue IntFromNumber(const PrefsCell& number) {
  using Limits = std::numeric_limits<int>;
  if (number.type == PrefsCell::Type::Integer) {
    if (number.integer < Limits::min() || number.integer > Limits::max())
      return Bad("a whole number out of range");
    return Good(static_cast<int>(number.integer));
  }
  // The range test also refuses NaN and the infinities.
  if (!(number.real >= Limits::min() && number.real <= Limits::max()))
    return Bad("a number out of range");
  // 12.0 passes and gives 12, while 12.5 is refused rather than cut short. The cast below is
  // defined only because the range was tested first.
  if (std::trunc(number.real) != number.real) return Bad("not a whole number");
  return Good(static_cast<int>(number.real));
}

// A number that fits a float, from a number cell.
DecodedPrefsValue FloatFromNumber(const PrefsCell& number) {
  // Every int64 lies within the range of float, so no test is needed, but large numbers round:
  // 16777217 becomes 16777216.
  if (number.type == PrefsCell::Type::Integer) return Good(static_cast<float>(number.integer));
  constexpr double kMax = std::numeric_limits<float>::max();
  // Written as a negated "within range" so that NaN, which fails both comparisons, is refused too.
  if (!(number.real >= -kMax && number.real <= kMax)) return Bad("a number out of range");
  return Good(static_cast<float>(number.real));
}

// A number stored as a number, or as text that spells one out; `fromNumber` takes it from there.
DecodedPrefsValue DecodeNumber(const PrefsCell& cell,
                               DecodedPrefsValue (*fromNumber)(const PrefsCell&)) {
  switch (cell.type) {
    case PrefsCell::Type::Integer:
    case PrefsCell::Type::Real:
      return fromNumber(cell);
    case PrefsCell::Type::Text:
      // Text such as " 7 " becomes an Integer cell holding 7 and then meets the same limits as a
      // stored number.
      if (auto number = NumberInText(cell.bytes)) return fromNumber(*number);
      return Bad("text that is not a number");
    case PrefsCell::Type::Blob:
      return Bad("binary data, not a number");
    case PrefsCell::Type::Null:
      break;
  }
  return Bad("no value");
}

DecodedPrefsValue DecodeString(const PrefsCell& cell) {
  switch (cell.type) {
    case PrefsCell::Type::Text:
      return Good(cell.bytes);
    case PrefsCell::Type::Integer:
      // A time stamp typed into the file by hand is stored as a number.
      return Good(std::to_string(cell.integer));
    case PrefsCell::Type::Real: {
      char text[32];
      // Writes the shortest digits that read back as the same double, with no closing zero, so end
      // gives the length. On an error the string is empty.
      auto [end, ec] = std::to_chars(text, text + sizeof text, cell.real);
      return Good(std::string(text, ec == std::errc() ? end : text));
    }
    case PrefsCell::Type::Blob:
      return Bad("binary data, not text");
    case PrefsCell::Type::Null:
      break;
  }
  return Bad("no value");
}

}  // namespace

DecodedPrefsValue DecodePrefsValue(int64_t kind, const PrefsCell& cell) {
  // The kind is compared as a plain integer, so a number outside the enum, such as 7, reaches the
  // default and is named in the refusal.
  switch (kind) {
    case static_cast<int64_t>(PrefsKind::Int):
      return DecodeNumber(cell, IntFromNumber);
    case static_cast<int64_t>(PrefsKind::Float):
      return DecodeNumber(cell, FloatFromNumber);
    case static_cast<int64_t>(PrefsKind::String):
      return DecodeString(cell);
    default:
      return Bad("an unknown kind of value (" + std::to_string(kind) + ")");
  }
}

std::string DescribePrefsCell(const PrefsCell& cell) {
  switch (cell.type) {
    case PrefsCell::Type::Integer:
      return std::to_string(cell.integer);
    case PrefsCell::Type::Real: {
      char text[32];
      auto [end, ec] = std::to_chars(text, text + sizeof text, cell.real);
      return std::string(text, ec == std::errc() ? end : text);
    }
    case PrefsCell::Type::Text: {
      constexpr size_t kShown = 40;
      std::string shown = "\"";
      for (size_t i = 0; i < cell.bytes.size() && i < kShown; ++i) {
        // Where char is signed, bytes from 0x80 up would compare below 0x20 and turn into '?'; the
        // cast keeps them as they are.
        unsigned char c = static_cast<unsigned char>(cell.bytes[i]);
        shown += c >= 0x20 && c != 0x7f ? static_cast<char>(c) : '?';
      }
      // Text of 50 bytes shows its first 40, then the dots and "(50 bytes)"; text of exactly 40 is
      // shown whole.
      shown += cell.bytes.size() > kShown
                   ? "...\" (" + std::to_string(cell.bytes.size()) + " bytes)"
                   : "\"";
      return shown;
    }
    case PrefsCell::Type::Blob:
      return "binary data (" + std::to_string(cell.bytes.size()) + " bytes)";
    case PrefsCell::Type::Null:
      break;
  }
  return "NULL";
}

}  // namespace sprint
