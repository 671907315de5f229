/*
 * Turns a race record into JSON text with a check sum and back, and holds the small methods that
 * grow and query a record. Writing goes from Body through JsonText to the sum. Reading runs the
 * other way in FromText: parse, format, version, check sum, and last ReadBody, which bounds the
 * fields one by one. The lists that AddPointerFrame and AddPausedFrame build are the ones Body
 * writes and ReadBody checks, so a change to how runs or spans are joined must be made on both
 * sides.
 */
#include "replay/RaceRecord.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/data/JsonText.h"

namespace sprint {

namespace {

// FromText compares this exactly: with another text here, files already written would be refused
// as "is not a recorded race".
constexpr const char* kFormat = "spotlight-sprint race";

// Sixteen digits and the closing zero byte fill the 17 chars. The padding matters, since ParseHex
// takes exactly 16 digits: 255 becomes "00000000000000ff".
std::string Hex(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, value);
  return text;
}

// Takes what Hex writes and nothing looser: capitals or a shorter text fail. On a bad digit `out`
// is left half built, so a caller must drop it when this returns false.
bool ParseHex(const nlohmann::json& j, uint64_t& out) {
  if (!j.is_string()) return false;
  const std::string& s = j.get_ref<const std::string&>();
  if (s.size() != 16) return false;
  out = 0;
  for (char c : s) {
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return false;
    out = out << 4 | static_cast<uint64_t>(digit);
  }
  return true;
}

// A checksum over the record's canonical text (keys sorted, numbers written exactly), so a file
// edited by hand or damaged on disk is told apart from one the game wrote.
uint64_t Fnv1a(const std::string& text) {
  uint64_t hash = 0xcbf29ce484222325ULL;
  // The bytes are taken as unsigned: a signed char above 127, as in a UTF-8 name, would spread its
  // sign bit over the upper bits of the hash and give another sum. The multiplication wraps at 64
  // bits, which unsigned arithmetic defines.
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

// The version written is the current one, not r.version, which tells what a record was read from.
// In the returned list each element is a pair that starts with a string, so the JSON library
// builds an object from it; lists that start with a number, such as the screen's, become arrays.
nlohmann::json Body(const RaceRecord& r) {
  nlohmann::json random = nlohmann::json::array();
  for (uint64_t word : r.random) random.push_back(Hex(word));
  nlohmann::json profile = nlohmann::json::object();
  // An absent key is written as null rather than left out, so that ReadBody brings it back as an
  // entry without a value.
  for (const auto& [key, value] : r.profile)
    profile[key] = value ? nlohmann::json(*value) : nlohmann::json(nullptr);
  nlohmann::json touches = nlohmann::json::array();
  for (const auto& t : r.touches) touches.push_back({t.frame, t.touched ? 1 : 0});
  nlohmann::json pointer = nlohmann::json::array();
  for (const auto& run : r.pointer) pointer.push_back({run.frames, run.x, run.y});
  nlohmann::json pauses = nlohmann::json::array();
  for (const auto& pause : r.pauses) pauses.push_back({pause.frame, pause.frames});
  return {{"format", kFormat},
          {"version", RaceRecord::kVersion},
          {"random", random},
          {"clock", {r.time, r.fixedTime, r.fixedAccumulator}},
          {"profile", profile},
          {"name", r.name},
          {"cohort", r.cohort},
          {"pilot", r.pilot},
          {"screen", {r.screenWidth, r.screenHeight}},
          {"touches", touches},
          {"pointer", pointer},
          {"result", r.result},
          {"race", {r.goFrame, r.finishFrame}},
          {"pauses", pauses}};
}

// True for signed and unsigned integers alike; 3.0 is a floating-point number to the JSON library
// and fails, as does an integer too long for 64 bits.
bool IsWhole(const nlohmann::json& j) {
  return j.is_number_integer();
}

// Window pixels; a pointer held past the window's edge goes on reporting, but never this far
// (and a float holds it exactly as written).
bool IsPointerCoordinate(const nlohmann::json& j) {
  constexpr double kFarthest = 100000;
  return j.is_number() && std::abs(j.get<double>()) <= kFarthest;
}

// A whole number within [low, high], read without overflow whatever the file holds.
bool WholeWithin(const nlohmann::json& j, int64_t low, int64_t high, int64_t& out) {
  // The parser stores numbers without a minus sign as unsigned, so they are compared before the
  // cast. Cast first, 18446744073709551615 would turn into -1 and pass wherever `low` is -1.
  // `high` must not be negative, as it is cast to unsigned here.
  if (j.is_number_unsigned()) {
    if (j.get<uint64_t>() > static_cast<uint64_t>(high)) return false;
    out = static_cast<int64_t>(j.get<uint64_t>());
    return out >= low;
  }
  if (!j.is_number_integer()) return false;
  out = j.get<int64_t>();
  return out >= low && out <= high;
}

// Why a record's fields cannot be a race: one missing or of the wrong kind throws (the caller
// says "lacks a field"); a kind that is wrong, or a count or time past any race, says so. A check
// sum anyone can recompute makes every field outside input: nothing read here may make a
// replay run for ever or a sum overflow.
constexpr const char* kWrongKind = "has a field of the wrong kind";
constexpr const char* kBeyondARace = "holds a count or a time beyond any race";

// Returns an empty string when all fields are good. `r` is filled along the way, so after a
// refusal it holds part of a race; FromText therefore passes a record of its own.
std::string ReadBody(const nlohmann::json& j, long version, RaceRecord& r) {
  constexpr int64_t kFrames = RaceRecord::kMaxFrames;
  constexpr int64_t kNoLow = -kFrames;  // below it, a count is beyond any race too
  const auto& random = j.at("random");
  if (!random.is_array() || random.size() != r.random.size()) return kWrongKind;
  for (size_t i = 0; i < r.random.size(); ++i)
    if (!ParseHex(random[i], r.random[i])) return kWrongKind;
  // A version-1 record keeps the zero clock it was constructed with.
  if (version >= 2) {
    const auto& clock = j.at("clock");
    if (!clock.is_array() || clock.size() != 3) return kWrongKind;
    // All three values are checked for kind before the limits are looked at, so a text in the
    // array is told as a wrong kind even next to a time that is too large.
    for (const auto& value : clock)
      if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0)
        return kWrongKind;
    r.time = clock[0].get<double>();
    r.fixedTime = clock[1].get<double>();
    r.fixedAccumulator = clock[2].get<double>();
    if (r.time > RaceRecord::kMaxClockSeconds || r.fixedTime > RaceRecord::kMaxClockSeconds ||
        r.fixedAccumulator > RaceRecord::kMaxStepRemainder)
      return kBeyondARace;
  }
  const auto& profile = j.at("profile");
  if (!profile.is_object()) return kWrongKind;
  // Items come in key order, not in the order they were recorded, so lookups go by key through
  // ProfileValue and not by position.
  for (const auto& [key, value] : profile.items()) {
    int64_t number = 0;
    if (value.is_null())
      r.profile.emplace_back(key, std::nullopt);
    else if (WholeWithin(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                         number))
      r.profile.emplace_back(key, static_cast<int>(number));
    else
      return kWrongKind;
  }
  if (!j.at("name").is_string() || !j.at("cohort").is_string()) return kWrongKind;
  r.name = j.at("name").get<std::string>();
  r.cohort = j.at("cohort").get<std::string>();
  if (!j.at("pilot").is_boolean()) return kWrongKind;
  r.pilot = j.at("pilot").get<bool>();
  const auto& screen = j.at("screen");
  int64_t width = 0, height = 0;
  if (!screen.is_array() || screen.size() != 2) return kWrongKind;
  // Kind comes before range so that the reason fits: 1.5 is of the wrong kind, while -1 or 70000
  // is beyond a race.
  if (!IsWhole(screen[0]) || !IsWhole(screen[1])) return kWrongKind;
  if (!WholeWithin(screen[0], 0, RaceRecord::kMaxScreenSide, width) ||
      !WholeWithin(screen[1], 0, RaceRecord::kMaxScreenSide, height))
    return kBeyondARace;
  r.screenWidth = static_cast<int>(width);
  r.screenHeight = static_cast<int>(height);
  const auto& touches = j.at("touches");
  if (!touches.is_array()) return kWrongKind;
  // Room for two entries a frame over frames 0 to 216000, which makes 432002.
  if (touches.size() > 2 * static_cast<size_t>(kFrames + 1)) return kBeyondARace;
  int64_t lastFrame = -1;
  for (const auto& t : touches) {
    if (!t.is_array() || t.size() != 2 || !IsWhole(t[0]) || !IsWhole(t[1])) return kWrongKind;
    int64_t frame = 0, touched = 0;
    if (!WholeWithin(t[0], kNoLow, kFrames, frame)) return kBeyondARace;
    if (!WholeWithin(t[1], 0, 1, touched)) return kWrongKind;
    // Equal frames are allowed, since a press and its release can fall in one frame. A slightly
    // negative frame such as -5 gets past kNoLow and is refused here.
    if (frame < lastFrame || frame < 0) return kWrongKind;  // in frame order
    lastFrame = frame;
    r.touches.push_back({static_cast<long>(frame), touched != 0});
  }
  const auto& pointer = j.at("pointer");
  if (!pointer.is_array()) return kWrongKind;
  int64_t pointerFrames = 0;
  for (const auto& p : pointer) {
    if (!p.is_array() || p.size() != 3 || !IsWhole(p[0]) || !IsPointerCoordinate(p[1]) ||
        !IsPointerCoordinate(p[2]))
      return kWrongKind;
    int64_t frames = 0;
    if (!WholeWithin(p[0], kNoLow, kFrames, frames)) return kBeyondARace;
    if (frames <= 0) return kWrongKind;
    // A run is at most kMaxFrames and the total is checked after each one, so the sum never goes
    // past twice kMaxFrames and cannot overflow.
    pointerFrames += frames;
    if (pointerFrames > kFrames) return kBeyondARace;
    r.pointer.push_back({static_cast<long>(frames), p[1].get<float>(), p[2].get<float>()});
  }
  if (!j.at("result").is_object()) return kWrongKind;
  r.result = j.at("result");
  // The length is optional, but when present it must be bounded here, because frames() hands it
  // out as it stands.
  if (auto frames = r.result.find("frames"); frames != r.result.end()) {
    int64_t count = 0;
    if (!IsWhole(*frames)) return kWrongKind;
    if (!WholeWithin(*frames, 0, kFrames, count)) return kBeyondARace;
  }
  // Looked up with find, as the field may be missing; both frames then stay -1. A finish before
  // the start is let through, and raceSeconds answers -1 for it.
  if (auto race = j.find("race"); race != j.end()) {
    if (!race->is_array() || race->size() != 2 || !IsWhole((*race)[0]) || !IsWhole((*race)[1]))
      return kWrongKind;
    int64_t go = 0, finish = 0;
    if (!WholeWithin((*race)[0], -1, kFrames, go) || !WholeWithin((*race)[1], -1, kFrames, finish))
      return kBeyondARace;
    r.goFrame = static_cast<long>(go);
    r.finishFrame = static_cast<long>(finish);
  }
  if (version >= 3) {
    const auto& pauses = j.at("pauses");
    if (!pauses.is_array()) return kWrongKind;
    int64_t nextFree = 0;
    for (const auto& p : pauses) {
      if (!p.is_array() || p.size() != 2 || !IsWhole(p[0]) || !IsWhole(p[1])) return kWrongKind;
      int64_t frame = 0, frames = 0;
      // Both numbers are known to be in range before they are added, so the sum cannot overflow.
      if (!WholeWithin(p[0], kNoLow, kFrames, frame) ||
          !WholeWithin(p[1], kNoLow, kFrames, frames) || frame + frames > kFrames)
        return kBeyondARace;
      if (frame < nextFree || frames <= 0) return kWrongKind;  // in order, apart
      // One frame must lie between two spans, because AddPausedFrame joins spans that touch. A
      // span {10, 5} covers frames 10 to 14 and the next may start at 16; one at 15 would have
      // been part of the first.
      nextFree = frame + frames + 1;
      r.pauses.push_back({static_cast<long>(frame), static_cast<long>(frames)});
    }
  }
  return {};
}

}  // namespace

// Positions are compared exactly, so the smallest move starts a new run: (5, 9), (5, 9), (6, 9)
// become {2, 5, 9} and {1, 6, 9}.
void RaceRecord::AddPointerFrame(float x, float y) {
  if (!pointer.empty() && pointer.back().x == x && pointer.back().y == y)
    ++pointer.back().frames;
  else
    pointer.push_back({1, x, y});
}

long RaceRecord::pointerFrames() const {
  long total = 0;
  for (const auto& run : pointer) total += run.frames;
  return total;
}

// Frames 10, 11 and 14 become {10, 2} and {14, 1}. A frame may be marked once only: a second call
// for it would start an overlapping span, which ReadBody refuses.
void RaceRecord::AddPausedFrame(long frame) {
  if (!pauses.empty() && pauses.back().frame + pauses.back().frames == frame)
    ++pauses.back().frames;
  else
    pauses.push_back({frame, 1});
}

// A key recorded as absent and a key not in the record give the same empty answer.
std::optional<int> RaceRecord::ProfileValue(const std::string& key) const {
  for (const auto& [k, value] : profile)
    if (k == key) return value;
  return std::nullopt;
}

int RaceRecord::level() const {
  return ProfileValue("Level").value_or(1);
}

int RaceRecord::place() const {
  if (!result.value("finished", false)) return 0;
  auto it = result.find("playerPlace");
  return it != result.end() && it->is_number_integer() ? it->get<int>() : 0;
}

long RaceRecord::frames() const {
  auto it = result.find("frames");
  return it != result.end() && it->is_number_integer() ? it->get<long>() : 0;
}

double RaceRecord::raceSeconds() const {
  // The second test also catches a finish that was not seen: start 180 and finish -1 give -1.
  // Start 180 and finish 1980 give 1800 / 60 = 30 seconds.
  if (goFrame < 0 || finishFrame < goFrame) return -1;
  return static_cast<double>(finishFrame - goFrame) / 60.0;
}

std::string RaceRecord::ToText() const {
  nlohmann::json j = Body(*this);
  // The sum is taken before "check" is added, and the closing line break is outside it.
  j["check"] = Hex(Fnv1a(JsonText(j)));
  return JsonText(j) + "\n";
}

std::string RaceRecord::FromText(const std::string& text, RaceRecord& out) {
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // Running out of text before the object closes: the file was cut short.
    if (e.byte >= text.size()) return "is truncated";
    return "does not parse as JSON (at byte " + std::to_string(e.byte) + ")";
  } catch (const nlohmann::json::exception&) {
    return "does not parse as JSON (a number beyond any range)";  // e.g. 1e999999
  }
  auto format = j.is_object() ? j.find("format") : j.end();
  if (!j.is_object() || format == j.end() || *format != kFormat) return "is not a recorded race";
  auto version = j.find("version");
  if (version == j.end() || !version->is_number_integer() || version->get<long>() < 1)
    return "has no version this game knows";
  if (version->get<long>() > kVersion)
    return "was written by a newer game (version " + std::to_string(version->get<long>()) +
           "; this one reads up to " + std::to_string(kVersion) + ")";
  uint64_t check = 0;
  auto checkField = j.find("check");
  if (checkField == j.end() || !ParseHex(*checkField, check)) return "has no check sum";
  // The sum is made over the parsed object written out again, without "check", just as ToText made
  // it. Spaces or line breaks added between fields therefore do not change it.
  nlohmann::json body = j;
  body.erase("check");
  if (Fnv1a(JsonText(body)) != check) return "was changed after the game wrote it (check sum)";
  // Filled apart from `out`, which keeps its old value on any refusal.
  RaceRecord record;
  record.version = static_cast<int>(version->get<long>());
  try {
    if (std::string why = ReadBody(body, version->get<long>(), record); !why.empty()) return why;
  } catch (const nlohmann::json::exception&) {
    return "lacks a field";
  }
  out = std::move(record);
  return {};
}

}  // namespace sprint
