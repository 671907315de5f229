/*
 * Turns the JSON text of one track section into a checked plan, and a plan into scene objects.
 * ParseSectionFile parses the text and hands it to a SectionReader, which takes pieces first,
 * because obstacles, checkpoint and coins are measured against the track rectangles the pieces
 * leave behind. Problems are appended to the caller's list with a file and line; a bad entry is
 * dropped and reading goes on, while a bad root, format or checkpoint yields no plan. BuildSection
 * then creates the objects under one root and applies the stored field values. A plan points into
 * the catalogs it was read with, so they must outlive it.
 */
#include "level/SectionFile.h"

#include <algorithm>
#include <cmath>

#include "camera/CameraOccluder.h"
#include "obstacles/Hazard.h"
#include "platform/Log.h"
#include "platform/data/JsonDocument.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"

namespace sprint {

namespace fmt = section_format;
using nlohmann::json;

// ReadPlaced falls back to this table when an obstacle's class has no field of the given name, and
// BuildPlaced looks the setter up here again by that name. The table is built on the first call
// and stays until the program ends, so pointers to its entries remain valid.
const std::vector<ObstacleField>& HazardBaseFields() {
  static const std::vector<ObstacleField> fields = [] {
    // Makes the entry for one bool member of Hazard. The minimum 1 above the maximum 0 stands for
    // "no range".
    auto flag = [](const char* name, const char* help, bool Hazard::*member) {
      return ObstacleField{name,
                           ObstacleFieldType::Bool,
                           help,
                           1,
                           0,
                           [member](GameObject& root, const ObstacleFieldValue& v) {
                             // An obstacle may hold several Hazards, and each one found gets the
                             // value. std::get throws on any other type, so the value must be the
                             // bool that Convert makes for a Bool field.
                             for (Hazard* h : root.GetComponentsInChildren<Hazard>(true))
                               h->*member = std::get<bool>(v);
                           }};
    };
    return std::vector<ObstacleField>{
        flag("canBeReversed", "mirrored with its section", &Hazard::canBeReversed),
        flag("playerShouldRun", "AI racers inside run out of it", &Hazard::playerShouldRun),
        flag("playerShouldStop", "AI racers wait in front of it", &Hazard::playerShouldStop),
        flag("shouldBeHiddenIfCameraInFront", "hidden while the camera is close behind it",
             &Hazard::shouldBeHiddenIfCameraInFront),
        ObstacleField{"distanceToDeactivate", ObstacleFieldType::Float,
                      "hiding distance, units along z", 0, 50,
                      [](GameObject& root, const ObstacleFieldValue& v) {
                        for (Hazard* h : root.GetComponentsInChildren<Hazard>(true))
                          h->distanceToDeactivate = std::get<float>(v);
                      }},
    };
  }();
  return fields;
}

namespace {

// The texts complete the sentence "field X must be ...", so each brings its own article.
const char* TypeName(ObstacleFieldType type) {
  switch (type) {
    case ObstacleFieldType::Float:
      return "a number";
    case ObstacleFieldType::Int:
      return "a whole number";
    case ObstacleFieldType::Bool:
      return "true or false";
    case ObstacleFieldType::Vector3:
      return "a list of three numbers";
    case ObstacleFieldType::Text:
      return "a text";
  }
  return "a value";
}

// Names from the file are cut to 80 bytes, so an overlong key cannot swamp the message.
std::string Quoted(std::string_view s) {
  return "\"" + std::string(s.substr(0, 80)) + "\"";
}

// %g drops trailing zeros: 12.5 prints as "12.5" and 3 as "3". At six significant digits even an
// extreme float stays far below the 32 bytes.
std::string Number(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
  return buffer;
}

// Edges on the ground plane, in the section's own coordinates; it carries no height.
struct TrackRect {
  float x0, x1, z0, z1;
};

// Good for one Read: track_ and gapCovers_ are filled on the way and not cleared, so a second Read
// would mix in the first one's rectangles. The constructor's arguments are kept as references and
// must stay alive until Read returns.
class SectionReader {
 public:
  SectionReader(const JsonDocument& doc, const std::string& file, const SectionKit& kit,
                ContentProblems& problems)
      : doc_(doc), file_(file), kit_(kit), problems_(problems) {}

  // A returned plan does not mean a faultless file: dropped entries and lane problems are recorded
  // in the list alone, so the caller has to look at both.
  std::optional<SectionPlan> Read(const std::string& id) {
    const json& root = doc_.root;
    if (!root.is_object()) {
      Problem("", "a section file holds one JSON object, not " + JsonKindName(root));
      return std::nullopt;
    }
    CheckKeys(root, "", {"format", "name", "pieces", "obstacles", "coins", "checkpoint"},
              "section");
    auto format = root.find("format");
    if (format == root.end()) {
      Problem("", "no \"format\": the first key of a section file is \"format\": 1");
      return std::nullopt;
    }
    // The type is tested first because get would throw on a text. A value written as 1.0 is stored
    // as a floating number and is refused too.
    if (!format->is_number_integer() || format->get<long long>() != fmt::kFormat) {
      Problem("/format", "format " + format->dump() + " is not one this game reads (it reads " +
                             std::to_string(fmt::kFormat) + ")");
      return std::nullopt;
    }
    SectionPlan plan;
    plan.id = id;
    plan.file = file_;
    // A track piece must fit with its full width and length; a piece of another family has its
    // position and angles checked in ReadPlaced and no more here. The kit must have a piece
    // catalog, since it is dereferenced without a test.
    ReadList(root, "pieces", fmt::kMaxPieces, [&](const json& item, const std::string& at) {
      if (auto placed = ReadPlaced(item, at, *kit_.pieces, "piece", "track piece"))
        if (placed->cls->family != "track" || TrackInSection(*placed, at))
          plan.pieces.push_back(std::move(*placed));
    });
    // Has to be complete before anything below is read: CheckOnTrack, ReadCheckpoint and AddCoin
    // all search track_.
    for (const PlacedClass& piece : plan.pieces)
      if (piece.cls->family == "track") track_.push_back(TrackOf(piece));
    // Reading goes on to collect further problems, but no plan comes of it: ReadCheckpoint finds
    // no piece under its point and fails.
    if (track_.empty()) Problem("/pieces", "the section has no track piece to run on");

    ReadList(root, "obstacles", fmt::kMaxObstacles, [&](const json& item, const std::string& at) {
      if (!kit_.obstacles) return;
      if (auto placed = ReadPlaced(item, at, *kit_.obstacles, "class", "obstacle class")) {
        if (CheckOnTrack(*placed, at)) plan.obstacles.push_back(std::move(*placed));
      }
    });
    // These footprints count as floor in CheckLanes, so they are gathered before it runs. They
    // stay out of track_, which means a checkpoint or another obstacle cannot rest on them.
    for (const PlacedClass& obstacle : plan.obstacles)
      if (obstacle.cls->coversGap) gapCovers_.push_back(FootprintOf(obstacle));
    CheckLanes(plan);
    // A section without a usable checkpoint is given up as a whole, before its coins are read.
    if (!ReadCheckpoint(root, plan)) return std::nullopt;
    ReadList(root, "coins", fmt::kMaxCoins,
             [&](const json& item, const std::string& at) { ReadCoins(item, at, plan.coins); });
    // ReadList limits the entries, but a row is one entry and up to 50 coins, so the total is
    // limited again here. The coins that come last in the file are the ones cut.
    if (plan.coins.size() > fmt::kMaxCoins) {
      Problem("/coins", "more than " + std::to_string(fmt::kMaxCoins) + " coins");
      plan.coins.resize(fmt::kMaxCoins);
    }
    return plan;
  }

 private:
  // The place is a path into the document, such as "/checkpoint/z", from which LineOf finds the
  // line; an empty path stands for the document itself.
  void Problem(const std::string& at, std::string message) {
    problems_.push_back({file_, doc_.LineOf(at), std::move(message)});
  }

  // Unknown keys are reported and nothing is rejected. Without this a misspelt optional key such
  // as "rotaton" would go unnoticed and the default would be used.
  void CheckKeys(const json& object, const std::string& at,
                 std::initializer_list<const char*> known, const char* what) {
    for (auto it = object.begin(); it != object.end(); ++it)
      if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; }))
        Problem(JsonDocument::Child(at, it.key()),
                "unknown key " + Quoted(it.key()) + " in a " + what);
  }

  // A missing list counts as empty. Past the limit the first entries in file order are kept, and
  // each is passed on with its own path so that its problems point to its own line.
  template <class Fn>
  void ReadList(const json& root, const char* key, size_t limit, Fn&& each) {
    auto it = root.find(key);
    if (it == root.end()) return;
    const std::string at = JsonDocument::Child("", key);
    if (!it->is_array()) {
      Problem(at, Quoted(key) + " must be a list, not " + JsonKindName(*it));
      return;
    }
    if (it->size() > limit)
      Problem(at, Quoted(key) + " holds more than " + std::to_string(limit) +
                      " entries; the rest are left out");
    for (size_t i = 0; i < it->size() && i < limit; ++i) each((*it)[i], JsonDocument::Child(at, i));
  }

  bool ReadNumber(const json& value, const std::string& at, const char* what, float& out) {
    if (!value.is_number()) {
      Problem(at, std::string(what) + " must be a number, not " + JsonKindName(value));
      return false;
    }
    out = value.get<float>();
    // Tested after the conversion to float: 1e39 is a valid JSON number but becomes infinity as a
    // float. The output is already overwritten by then, so a caller must not use it after false.
    if (!std::isfinite(out)) {
      Problem(at, std::string(what) + " is out of range");
      return false;
    }
    return true;
  }

  // The length is tested before the elements are taken by index. As in ReadNumber, the output may
  // hold unusable values when the result is false.
  bool ReadVector(const json& value, const std::string& at, const char* what, Vector3& out) {
    if (!value.is_array() || value.size() != 3 ||
        !std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_number(); })) {
      Problem(at, std::string(what) + " must be a list of three numbers [x, y, z], not " +
                      (value.is_array() ? "a list of " + std::to_string(value.size())
                                        : JsonKindName(value)));
      return false;
    }
    out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
    if (!std::isfinite(out.x) || !std::isfinite(out.y) || !std::isfinite(out.z)) {
      Problem(at, std::string(what) + " is out of range");
      return false;
    }
    return true;
  }

  // Gives the variant alternative that belongs to the field's type, which the setters, TrackOf and
  // CheckLanes count on. Without a result ReadPlaced skips this one field and keeps the object,
  // which then has whatever its class builds.
  std::optional<ObstacleFieldValue> Convert(const ObstacleField& field, const json& value,
                                            const std::string& at) {
    auto wrong = [&] {
      Problem(at, "field " + Quoted(field.name) + " must be " + TypeName(field.type) + ", not " +
                      JsonKindName(value));
      return std::nullopt;
    };
    // A minimum above the maximum switches the test off: with 1 and 0 any number passes, while
    // with 0 and 50 a value of 60 is refused. Both limits are themselves allowed.
    auto inRange = [&](float v) {
      if (field.min <= field.max && (v < field.min || v > field.max)) {
        Problem(at, "field " + Quoted(field.name) + " is " + Number(v) + ", outside " +
                        Number(field.min) + " to " + Number(field.max) +
                        (field.help.empty() ? "" : " (" + field.help + ")"));
        return false;
      }
      return true;
    };
    switch (field.type) {
      case ObstacleFieldType::Float: {
        if (!value.is_number()) return wrong();
        float v = value.get<float>();
        if (!std::isfinite(v) || !inRange(v)) return std::nullopt;
        return v;
      }
      case ObstacleFieldType::Int: {
        if (!value.is_number_integer()) return wrong();
        long long v = value.get<long long>();
        // Within a billion either way the value fits a 32-bit int, so the cast below does not
        // change it.
        if (v < -1000000000LL || v > 1000000000LL || !inRange(static_cast<float>(v)))
          return std::nullopt;
        return static_cast<int>(v);
      }
      case ObstacleFieldType::Bool:
        if (!value.is_boolean()) return wrong();
        return value.get<bool>();
      case ObstacleFieldType::Vector3: {
        Vector3 v;
        // A value that is no list gets the field's own message; a list of the wrong length is left
        // to ReadVector to report.
        if (!value.is_array()) return wrong();
        if (!ReadVector(value, at, ("field " + Quoted(field.name)).c_str(), v)) return std::nullopt;
        // One range serves x, y and z alike, and a single component outside it drops the whole
        // vector.
        for (float component : {v.x, v.y, v.z})
          if (!inRange(component)) return std::nullopt;
        return v;
      }
      case ObstacleFieldType::Text:
        if (!value.is_string()) return wrong();
        if (value.get_ref<const std::string&>().size() > fmt::kMaxText) {
          Problem(at, "field " + Quoted(field.name) + " is longer than " +
                          std::to_string(fmt::kMaxText) + " characters");
          return std::nullopt;
        }
        return value.get<std::string>();
    }
    return std::nullopt;
  }

  // A piece or an obstacle: its class, placement and fields. Nothing when its class is unknown.
  std::optional<PlacedClass> ReadPlaced(const json& item, const std::string& at,
                                        const ObstacleCatalog& catalog, const char* classKey,
                                        const char* what) {
    if (!item.is_object()) {
      Problem(at, std::string("each entry must be an object, not ") + JsonKindName(item));
      return std::nullopt;
    }
    CheckKeys(item, at, {classKey, "position", "rotation", "fields"}, what);
    auto name = item.find(classKey);
    if (name == item.end() || !name->is_string()) {
      Problem(at, std::string("an entry without ") + Quoted(classKey) + " (the " + what +
                      " to place, in quotes)");
      return std::nullopt;
    }
    PlacedClass placed;
    // Kept in the plan because BuildPlaced may still have a problem to report when the document is
    // no longer at hand.
    placed.line = doc_.LineOf(at);
    placed.cls = catalog.Find(name->get_ref<const std::string&>());
    if (!placed.cls) {
      std::string known;
      for (const auto& [className, cls] : catalog.classes())
        known += (known.empty() ? "" : ", ") + className;
      Problem(JsonDocument::Child(at, classKey),
              "unknown " + std::string(what) + " " + Quoted(name->get_ref<const std::string&>()) +
                  " (known: " + (known.empty() ? "none yet" : known) + ")");
      return std::nullopt;
    }
    // Position and rotation are optional, and without them the PlacedClass defaults stand. One
    // that is present but malformed drops the entry, so nothing is built at a place the file did
    // not ask for.
    if (auto p = item.find("position");
        p != item.end() &&
        !ReadVector(*p, JsonDocument::Child(at, "position"), "\"position\"", placed.position))
      return std::nullopt;
    if (auto r = item.find("rotation");
        r != item.end() &&
        !ReadVector(*r, JsonDocument::Child(at, "rotation"), "\"rotation\"", placed.rotation))
      return std::nullopt;
    // The catalog's address tells pieces from obstacles, which have wider bounds.
    if (!InSection(placed, at, &catalog == kit_.pieces)) return std::nullopt;
    auto fields = item.find("fields");
    if (fields == item.end()) return placed;
    const std::string fieldsAt = JsonDocument::Child(at, "fields");
    if (!fields->is_object()) {
      Problem(fieldsAt,
              "\"fields\" must be an object of names and values, not " + JsonKindName(*fields));
      return placed;
    }
    // Too many fields, like a "fields" that is no object, cost the entry all its fields but not
    // its place in the section.
    if (fields->size() > fmt::kMaxFields) {
      Problem(fieldsAt, "more than " + std::to_string(fmt::kMaxFields) + " fields");
      return placed;
    }
    for (auto it = fields->begin(); it != fields->end(); ++it) {
      const std::string fieldAt = JsonDocument::Child(fieldsAt, it.key());
      const ObstacleField* field = placed.cls->Field(it.key());
      bool isBase = false;
      // The class's own fields are searched first, so one with the same name as a base field wins.
      // Pieces have no base fields.
      if (!field && &catalog == kit_.obstacles)
        for (const ObstacleField& base : HazardBaseFields())
          if (base.name == it.key()) field = &base, isBase = true;
      if (!field) {
        std::string known;
        for (const ObstacleField& f : placed.cls->fields)
          known += (known.empty() ? "" : ", ") + f.name;
        if (&catalog == kit_.obstacles)
          for (const ObstacleField& f : HazardBaseFields())
            known += (known.empty() ? "" : ", ") + f.name;
        Problem(fieldAt, Quoted(placed.cls->name) + " has no field " + Quoted(it.key()) +
                             " (its fields: " + (known.empty() ? "none" : known) + ")");
        continue;
      }
      if (auto value = Convert(*field, it.value(), fieldAt)) {
        // Base values are stored by name and apart from the class's own, because BuildPlaced must
        // first see whether the built object has a Hazard to receive them.
        if (isBase)
          placed.hazardFields.emplace_back(field->name, std::move(*value));
        else
          placed.fields.emplace_back(field, std::move(*value));
      }
    }
    return placed;
  }

  // The placement lies in the section's box (see section_format); the problem names the box.
  bool InSection(const PlacedClass& placed, const std::string& at, bool isPiece) {
    // Obstacles may stand beside the track by the side margin and one unit before or behind the
    // section. Pieces get no such allowance.
    const float across = fmt::kHalfWidth + (isPiece ? 0 : fmt::kSideMargin);
    const float along = isPiece ? 0 : 1;
    const Vector3 p = placed.position, r = placed.rotation;
    if (std::abs(p.x) > across || p.y < fmt::kMinY || p.y > fmt::kMaxY || p.z < -along ||
        p.z > fmt::kLength + along) {
      // The lower z limit is written as 0 - along because for a piece, where along is 0, a plain
      // minus would print "-0".
      Problem(JsonDocument::Child(at, "position"),
              Quoted(placed.cls->name) + " at x " + Number(p.x) + ", y " + Number(p.y) + ", z " +
                  Number(p.z) + " is outside the section (x " + Number(-across) + " to " +
                  Number(across) + ", y " + Number(fmt::kMinY) + " to " + Number(fmt::kMaxY) +
                  ", z " + Number(0 - along) + " to " + Number(fmt::kLength + along) + ")");
      return false;
    }
    if (std::abs(r.x) > fmt::kMaxAngle || std::abs(r.y) > fmt::kMaxAngle ||
        std::abs(r.z) > fmt::kMaxAngle) {
      Problem(JsonDocument::Child(at, "rotation"),
              Quoted(placed.cls->name) + " turns more than a turn (angles -" +
                  Number(fmt::kMaxAngle) + " to " + Number(fmt::kMaxAngle) + " degrees)");
      return false;
    }
    return true;
  }

  // A track piece lies in the section along its whole length and across its whole width.
  bool TrackInSection(const PlacedClass& piece, const std::string& at) {
    // InSection has tested the position alone: a piece at z kLength passes there, yet with any
    // real length it reaches past the end and is refused here.
    const TrackRect r = TrackOf(piece);
    // Absorbs float rounding when a position and a size add up to the section's very edge.
    constexpr float kSlack = 0.01f;
    if (r.x0 >= -fmt::kHalfWidth - kSlack && r.x1 <= fmt::kHalfWidth + kSlack && r.z0 >= -kSlack &&
        r.z1 <= fmt::kLength + kSlack)
      return true;
    Problem(at, Quoted(piece.cls->name) + " from x " + Number(r.x0) + " to " + Number(r.x1) +
                    ", z " + Number(r.z0) + " to " + Number(r.z1) +
                    " reaches outside the section (x -" + Number(fmt::kHalfWidth) + " to " +
                    Number(fmt::kHalfWidth) + ", z 0 to " + Number(fmt::kLength) + ")");
    return false;
  }

  // A track piece covers its width across x and its length along z from its position.
  static TrackRect TrackOf(const PlacedClass& piece) {
    // The class's footprint is the default, and "width" and "length" fields override it. A piece 6
    // wide and 10 long at x 0, z 20 covers x -3 to 3 and z 20 to 30: centred across, but starting
    // at its position along z.
    float width = piece.cls->footprintX, length = piece.cls->footprintZ;
    for (const auto& [field, value] : piece.fields) {
      if (field->name == "width" && std::holds_alternative<float>(value))
        width = std::get<float>(value);
      if (field->name == "length" && std::holds_alternative<float>(value))
        length = std::get<float>(value);
    }
    return {piece.position.x - width / 2, piece.position.x + width / 2, piece.position.z,
            piece.position.z + length};
  }

  // The floor under the running lanes from z 0 to the section's end, and no block in them.
  void CheckLanes(const SectionPlan& plan) {
    // Reports problems and drops nothing. A rectangle counts as floor when it spans both lane
    // edges by itself; two narrow pieces side by side do not add up.
    const float lane = fmt::kLaneHalfWidth;
    std::vector<std::pair<float, float>> covered;
    for (const auto* rects : {&track_, &gapCovers_})
      for (const TrackRect& r : *rects)
        if (r.x0 <= -lane && r.x1 >= lane) covered.emplace_back(r.z0, r.z1);
    std::sort(covered.begin(), covered.end());
    // Walks the spans by their start and keeps the furthest end. Spans 0 to 10, 10 to 18 and 20 to
    // 30 stop at 18, because 20 lies beyond 18.05.
    float reached = 0;
    for (const auto& [z0, z1] : covered) {
      if (z0 > reached + 0.05f) break;
      // The maximum matters where a short span lies inside a longer one: after 0 to 20, a span 5
      // to 8 must not pull the end back to 8.
      reached = std::max(reached, z1);
    }
    // A section without track has its own message from Read, so it is not reported a second time
    // here.
    if (!track_.empty() && reached < fmt::kLength - 0.05f)
      Problem("/pieces", "the track leaves the running lanes (x -" + Number(lane) + " to " +
                             Number(lane) + ") without floor from z " + Number(reached) +
                             ": racers running straight fall there");
    for (size_t i = 0; i < plan.pieces.size(); ++i) {
      const PlacedClass& piece = plan.pieces[i];
      if (piece.cls->family != "block") continue;
      // The footprint serves as the width unless the file sets "size", whose x replaces it.
      float width = piece.cls->footprintX;
      for (const auto& [field, value] : piece.fields)
        if (field->name == "size" && std::holds_alternative<Vector3>(value))
          width = std::get<Vector3>(value).x;
      // Touching the lane edge is allowed. If the half-width is 2, a block 2 wide at x 3 begins at
      // 2 and passes, while at x 2.5 it begins at 1.5 and is reported.
      if (piece.position.x - width / 2 < lane - 0.01f &&
          piece.position.x + width / 2 > -lane + 0.01f)
        Problem(JsonDocument::Child("/pieces", i),
                Quoted(piece.cls->name) + " at z " + Number(piece.position.z) +
                    " stands in the running lanes (x -" + Number(lane) + " to " + Number(lane) +
                    "), where racers running straight are stopped for good");
    }
  }

  // An obstacle's footprint, centred on its position.
  static TrackRect FootprintOf(const PlacedClass& placed) {
    const float hx = placed.cls->footprintX / 2, hz = placed.cls->footprintZ / 2;
    return {placed.position.x - hx, placed.position.x + hx, placed.position.z - hz,
            placed.position.z + hz};
  }

  // Margins widen each rectangle on both sides, and the first match in file order is returned. The
  // pointer leads into track_, so it holds as long as that list does not change.
  const TrackRect* TrackAt(float x, float z, float sideMargin, float zMargin) const {
    for (const TrackRect& r : track_)
      if (x >= r.x0 - sideMargin && x <= r.x1 + sideMargin && z >= r.z0 - zMargin &&
          z <= r.z1 + zMargin)
        return &r;
    return nullptr;
  }

  bool CheckOnTrack(const PlacedClass& placed, const std::string& at) {
    const Vector3 p = placed.position;
    // The footprint turned by the yaw, as a box along the axes.
    const float yaw = placed.rotation.y * 3.14159265f / 180;
    // Absolute values make the reach the same for turns either way. A footprint of 4 by 1 reaches
    // 0.5 along z unturned, but 2 at a yaw of 90 degrees; at z 0.5 it would then begin at -1.5 and
    // be refused.
    const float c = std::abs(std::cos(yaw)), s = std::abs(std::sin(yaw));
    const float halfZ = (placed.cls->footprintX * s + placed.cls->footprintZ * c) / 2;
    const std::string where = "at x " + Number(p.x) + ", z " + Number(p.z);
    if (p.z - halfZ < -1 || p.z + halfZ > fmt::kLength + 1) {
      Problem(JsonDocument::Child(at, "position"), Quoted(placed.cls->name) + " " + where +
                                                       " reaches outside the section (z 0 to " +
                                                       Number(fmt::kLength) + ")");
      return false;
    }
    // The obstacle's centre is what must be near a track piece. Gap covers are exempt, as they
    // belong where there is no track.
    if (!placed.cls->coversGap && !TrackAt(p.x, p.z, fmt::kSideMargin, 1)) {
      Problem(JsonDocument::Child(at, "position"),
              Quoted(placed.cls->name) + " " + where + " is off the track");
      return false;
    }
    return true;
  }

  bool ReadCheckpoint(const json& root, SectionPlan& plan) {
    auto it = root.find("checkpoint");
    if (it == root.end()) {
      Problem("", "no \"checkpoint\": every section needs one, where racers come back");
      return false;
    }
    const std::string at = "/checkpoint";
    if (!it->is_object()) {
      Problem(at, "\"checkpoint\" must be an object such as {\"z\": 1}, not " + JsonKindName(*it));
      return false;
    }
    CheckKeys(*it, at, {"z"}, "checkpoint");
    // A checkpoint without "z" stands at the section's start.
    float z = 0;
    if (auto zv = it->find("z"); zv != it->end() && !ReadNumber(*zv, at + "/z", "\"z\"", z))
      return false;
    // No margins here: racers come back at x 0, so that very point needs a piece under it.
    const TrackRect* under = TrackAt(0, z, 0, 0);
    if (!under) {
      Problem(at, "the checkpoint at z " + Number(z) +
                      " is not over a track piece at x 0 (racers come back there)");
      return false;
    }
    plan.checkpointZ = z;
    // The checkpoint takes the width of the piece it stands on; where pieces overlap, the earlier
    // one in the file decides.
    plan.checkpointWidth = under->x1 - under->x0;
    return true;
  }

  // Judges each coin separately, so a row can lose some of its coins and keep the rest.
  void AddCoin(Vector3 p, const std::string& at, std::vector<Vector3>& coins) {
    bool overTrack = std::any_of(track_.begin(), track_.end(), [&](const TrackRect& r) {
      return p.x >= r.x0 - 0.5f && p.x <= r.x1 + 0.5f;
    });
    if (!overTrack || p.z < 0 || p.z > fmt::kLength || p.y < 0 || p.y > 6) {
      Problem(at, "a coin at x " + Number(p.x) + ", y " + Number(p.y) + ", z " + Number(p.z) +
                      " is off the track");
      return;
    }
    coins.push_back(p);
  }

  // A coin: [x, y, z]; or a row: {"from": [x, y, z], "to": [x, y, z], "count": n}.
  void ReadCoins(const json& item, const std::string& at, std::vector<Vector3>& coins) {
    Vector3 p;
    if (item.is_array()) {
      if (ReadVector(item, at, "a coin", p)) AddCoin(p, at, coins);
      return;
    }
    if (!item.is_object()) {
      Problem(at, "a coin is [x, y, z] or a row {\"from\", \"to\", \"count\"}, not " +
                      JsonKindName(item));
      return;
    }
    CheckKeys(item, at, {"from", "to", "count"}, "row of coins");
    Vector3 from, to;
    auto f = item.find("from"), t = item.find("to"), n = item.find("count");
    if (f == item.end() || t == item.end() || n == item.end()) {
      Problem(at, "a row of coins needs \"from\", \"to\" and \"count\"");
      return;
    }
    if (!ReadVector(*f, at + "/from", "\"from\"", from) ||
        !ReadVector(*t, at + "/to", "\"to\"", to))
      return;
    // The range is tested on the wide type before the value is taken as an int, so a huge count
    // cannot wrap into a valid one.
    if (!n->is_number_integer() || n->get<long long>() < 1 || n->get<long long>() > 50) {
      Problem(at + "/count", "\"count\" must be a whole number from 1 to 50");
      return;
    }
    const int count = n->get<int>();
    for (int i = 0; i < count; ++i) {
      // Both ends belong to the row: 5 coins from z 0 to z 8 stand at 0, 2, 4, 6 and 8. A single
      // coin stands at "from", which also avoids dividing by zero.
      float t01 = count == 1 ? 0.f : static_cast<float>(i) / static_cast<float>(count - 1);
      AddCoin(from + (to - from) * t01, at, coins);
    }
  }

  const JsonDocument& doc_;
  const std::string& file_;
  const SectionKit& kit_;
  ContentProblems& problems_;
  std::vector<TrackRect> track_;
  std::vector<TrackRect> gapCovers_;
};

// Creates one object in the order build, class fields, base fields, placement. The entry's class
// must be set, which ReadPlaced ensures by dropping unknown ones. Null means nothing was built,
// and BuildSection then goes on with the next entry.
GameObject* BuildPlaced(const PlacedClass& placed, Transform* parent, const std::string& file,
                        ContentProblems* problems) {
  GameObject* go = placed.cls->build ? placed.cls->build(parent) : nullptr;
  if (!go) {
    ContentProblem problem{file, placed.line, Quoted(placed.cls->name) + " built nothing"};
    if (problems)
      problems->push_back(problem);
    else
      Log::Error(problem.Text());
    return nullptr;
  }
  for (const auto& [field, value] : placed.fields)
    if (field->set) field->set(*go, value);
  if (!placed.hazardFields.empty()) {
    // The check needs the built object, so it could not be made while reading. The setters below
    // then find no Hazard and change nothing.
    if (!go->GetComponentInChildren<Hazard>(true)) {
      std::string message = Quoted(placed.cls->name) +
                            " is not an obstacle with the base fields (" +
                            placed.hazardFields.front().first + ")";
      if (problems) problems->push_back({file, placed.line, message});
    }
    for (const auto& [name, value] : placed.hazardFields)
      for (const ObstacleField& base : HazardBaseFields())
        if (base.name == name) base.set(*go, value);
  }
  // Done last, so the file's placement replaces whatever the build function or a setter left in
  // the root's local position and angles.
  go->transform().SetLocalPosition(placed.position);
  go->transform().SetLocalEulerAngles(placed.rotation);
  return go;
}

}  // namespace

// Does not open anything: the text is the content, and the file name serves as a label in problems
// and in the plan. A syntax error ends the work with a single problem.
std::optional<SectionPlan> ParseSectionFile(std::string_view text, const std::string& id,
                                            const std::string& file, const SectionKit& kit,
                                            ContentProblems& problems) {
  JsonError error;
  auto doc = ParseJsonDocument(text, error, {256 * 1024, 8});
  if (!doc) {
    problems.push_back({file, error.line, error.message});
    return std::nullopt;
  }
  return SectionReader(*doc, file, kit, problems).Read(id);
}

// Returns the root even when some entries built nothing. Positions in the plan are local to this
// root, so the whole section can be moved by moving it.
GameObject* BuildSection(const SectionPlan& plan, const SectionKit& kit, Transform* parent,
                         ContentProblems* problems) {
  GameObject* root = GameObject::Create("Platform_" + plan.id, parent);
  Transform* at = &root->transform();
  // Everything that stands on the track (not the track itself) may come between the camera and
  // the racer: the camera fades what is in the way.
  for (const PlacedClass& piece : plan.pieces)
    if (GameObject* go = BuildPlaced(piece, at, plan.file, problems))
      if (piece.cls->family != "track") go->AddComponent<CameraOccluder>();
  // The checkpoint builder is optional. The width it gets was taken from the track piece under the
  // checkpoint while reading.
  if (kit.buildCheckpoint) {
    if (GameObject* checkpoint = kit.buildCheckpoint(at, plan.checkpointWidth)) {
      checkpoint->SetName("Checkpoint");
      checkpoint->transform().SetLocalPosition({0, 0, plan.checkpointZ});
      checkpoint->AddComponent<CameraOccluder>();
    }
  }
  for (const PlacedClass& obstacle : plan.obstacles)
    if (GameObject* go = BuildPlaced(obstacle, at, plan.file, problems))
      go->AddComponent<CameraOccluder>();
  Engine* engine = Engine::Current();
  // Coins are left out when there are none, no engine is running or the template is not
  // registered; the rest of the section stands without them.
  if (!plan.coins.empty() && engine && engine->templates().Has(kit.coinTemplate))
    for (Vector3 coin : plan.coins)
      if (GameObject* c = Instantiate(kit.coinTemplate, at)) c->transform().SetLocalPosition(coin);
  return root;
}

}  // namespace sprint
