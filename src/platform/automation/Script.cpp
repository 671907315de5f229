/*
 * Turns script text into a list of checked steps, or into one error that names its line; nothing
 * is carried out here. ParseScript passes each line to Tokenize and then to ParseStep, which looks
 * the first word up in the table from Rows and then among the context's commands. It then checks
 * that holds, releases, taps and drags follow each other sensibly. Most helpers return an error
 * text, where an empty one means success. Key, pad, scene and command names are verified while
 * parsing, but element names are passed on as written.
 */
#include "platform/automation/Script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/automation/KeyNames.h"
#include "platform/input/PadInput.h"

namespace sprint {

namespace {

using Args = std::vector<std::string>;
using Kind = ScriptStep::Kind;

// Splits a line into words; false with the reason when a quote is left open.
bool Tokenize(const std::string& line, Args& out, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      // A comment starts only where a word could start: in a#b the sign is part of the word.
      return true;
    } else if (c == '"') {
      // A quoted word may hold blanks or a # sign, and may be empty: type "" still has its one
      // argument.
      std::string word;
      for (++i;; ++i) {
        if (i >= line.size()) {
          error = "a quote is not closed";
          return false;
        }
        if (line[i] == '"') break;
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\'))
          ++i;
        word += line[i];
      }
      ++i;
      out.push_back(word);
    } else {
      // Quotes inside an unquoted word are ordinary characters: a"b c" gives the two words a"b and
      // c".
      size_t end = line.find_first_of(" \t\r", i);
      if (end == std::string::npos) end = line.size();
      out.push_back(line.substr(i, end - i));
      i = end;
    }
  }
  return true;
}

bool ParseNumber(const std::string& text, double& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be the number, so "5px" and an empty word fail. The finite check is needed
  // because from_chars also reads "inf" and "nan".
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// Reads args[first..] as screen coordinates: 0 or more, and no farther than any screen reaches
// (so every point is a number a float holds).
std::string ParsePoint(const Args& args, size_t first, Vector2& out) {
  constexpr double kFarthest = 100000;
  // The caller must make sure that two words exist from first on; args is indexed without a check.
  double x = 0, y = 0;
  for (size_t i = first; i < first + 2; ++i) {
    double& v = i == first ? x : y;
    if (!ParseNumber(args[i], v) || v < 0 || v > kFarthest)
      return "\"" + args[i] + "\" is not a screen coordinate (pixels, 0 to 100000)";
  }
  out = {static_cast<float>(x), static_cast<float>(y)};
  return {};
}

std::string ParseSeconds(const std::string& text, double& out, bool zeroAllowed) {
  if (!ParseNumber(text, out) || out < 0 || (!zeroAllowed && out == 0) || out > 3600)
    return "\"" + text + "\" is not a number of seconds (" +
           std::string(zeroAllowed ? "0" : "above 0") + " to 3600)";
  return {};
}

// One kind of step. ParseStep checks the argument count against minArgs and maxArgs before calling
// parse, so parse may index the first minArgs words freely. It fills in the step and returns an
// error text, empty on success.
struct StepRow {
  const char* name;
  const char* usage;
  size_t minArgs, maxArgs;
  std::function<std::string(const Args&, ScriptStep&)> parse;
};

const std::vector<StepRow>& Rows() {
  static const std::vector<StepRow> rows = {
      {"tap", "tap NAME | tap X Y", 1, 2,
       [](const Args& a, ScriptStep& s) {
         if (a.size() == 1) {
           s.kind = Kind::TapElement;
           s.target = a[0];
           // Spelled out as std::string because a lambda with no declared return type needs the
           // same type from each of its returns.
           return std::string();
         }
         s.kind = Kind::TapPoint;
         return ParsePoint(a, 0, s.from);
       }},
      {"hold", "hold [X Y]", 0, 2,
       [](const Args& a, ScriptStep& s) {
         s.kind = Kind::Hold;
         // The row's limits of 0 to 2 let a single argument through, so half a point is refused
         // here.
         if (a.size() == 1) return std::string("hold takes no point or a whole one (X Y)");
         s.hasPoint = a.size() == 2;
         return s.hasPoint ? ParsePoint(a, 0, s.from) : std::string();
       }},
      {"release", "release", 0, 0,
       [](const Args&, ScriptStep& s) {
         s.kind = Kind::Release;
         return std::string();
       }},
      {"drag", "drag X1 Y1 X2 Y2 SECONDS", 5, 5,
       [](const Args& a, ScriptStep& s) {
         s.kind = Kind::Drag;
         std::string error = ParsePoint(a, 0, s.from);
         // Each part is read only if those before it were good, so the first error is the one
         // reported. In "drag 10 20 300 20 0.5", words 0 and 1 are the start, 2 and 3 the end, and
         // 4 the seconds.
         if (error.empty()) error = ParsePoint(a, 2, s.to);
         if (error.empty()) error = ParseSeconds(a[4], s.seconds, true);
         return error;
       }},
      {"key", "key NAME", 1, 1,
       [](const Args& a, ScriptStep& s) {
         s.kind = Kind::Key;
         auto key = KeyFromName(a[0]);
         if (!key) return "unknown key \"" + a[0] + "\"";
         s.key = *key;
         s.target = a[0];
         return std::string();
       }},
      {"pad", "pad BUTTON 1|0 | pad AXIS VALUE | pad connected 1|0", 2, 2,
       [](const Args& a, ScriptStep& s) {
         s.kind = Kind::Pad;
         s.target = a[0];
         double v = 0;
         if (!ParseNumber(a[1], v) || v < -1 || v > 1)
           return "pad takes a value from -1 to 1, not \"" + a[1] + "\"";
         s.padValue = static_cast<float>(v);
         // The range check above serves all three forms, but buttons and the connection take only
         // 0 or 1: 0.5 is fine for an axis and refused for a button.
         const bool onOff = v == 0 || v == 1;
         // Buttons are looked up before axes, and "connected" last, so a name known to both
         // lookups would count as a button.
         if (auto button = PadButtonFromName(a[0])) {
           s.padTarget = ScriptStep::PadTarget::Button;
           s.padControl = static_cast<int>(*button);
           return onOff ? std::string() : "pad " + a[0] + " takes 1 (press) or 0 (let go)";
         }
         if (auto axis = PadAxisFromName(a[0])) {
           s.padTarget = ScriptStep::PadTarget::Axis;
           s.padControl = static_cast<int>(*axis);
           return std::string();
         }
         if (a[0] == "connected") {
           s.padTarget = ScriptStep::PadTarget::Connection;
           return onOff ? std::string() : std::string("pad connected takes 1 or 0");
         }
         return "unknown pad button or axis \"" + a[0] + "\"";
       }},
      {"type", "type TEXT", 1, 1,
       [](const Args& a, ScriptStep& s) {
         s.kind = Kind::Type;
         s.value = a[0];
         return std::string();
       }},
      {"wait", "wait SECONDS", 1, 1,
       [](const Args& a, ScriptStep& s) {
         s.kind = Kind::Wait;
         return ParseSeconds(a[0], s.seconds, true);
       }},
      {"wait-for", "wait-for NAME [TIMEOUT]", 1, 2,
       [](const Args& a, ScriptStep& s) {
         s.kind = Kind::WaitFor;
         s.target = a[0];
         // The default is set first and overwritten only when a timeout is given. That timeout
         // must be above 0, unlike the time of a wait or a drag.
         s.seconds = kDefaultWaitForSeconds;
         return a.size() == 2 ? ParseSeconds(a[1], s.seconds, false) : std::string();
       }},
      {"expect", "expect NAME text|value VALUE | expect NAME shown|hidden", 2, 3,
       [](const Args& a, ScriptStep& s) {
         s.kind = Kind::Expect;
         s.target = a[0];
         if (a[1] == "text" || a[1] == "value") {
           // Both forms share the row's limits of 2 to 3 arguments, so each checks its own count:
           // "expect Score text" lacks a value, and "expect Menu shown 1" has one too many.
           if (a.size() != 3) return "expect ... " + a[1] + " needs the expected " + a[1];
           s.check = a[1] == "text" ? ScriptStep::Check::Text : ScriptStep::Check::Value;
           s.value = a[2];
           return std::string();
         }
         if (a[1] != "shown" && a[1] != "hidden")
           return "expect checks text, value, shown or hidden, not \"" + a[1] + "\"";
         if (a.size() != 2) return "expect ... " + a[1] + " takes no value";
         s.check = a[1] == "shown" ? ScriptStep::Check::Shown : ScriptStep::Check::Hidden;
         return std::string();
       }},
      {"screenshot", "screenshot FILE.png", 1, 1,
       [](const Args& a, ScriptStep& s) {
         s.kind = Kind::Screenshot;
         s.target = a[0];
         // Five characters means at least one before the ending, and the length test must come
         // first: for a shorter name, size() - 4 could wrap round to a huge position. The ending
         // is matched in lower case only.
         if (a[0].size() < 5 || a[0].substr(a[0].size() - 4) != ".png")
           return "screenshot needs a file name ending in .png, not \"" + a[0] + "\"";
         return std::string();
       }},
      {"dump", "dump FILE", 1, 1,
       [](const Args& a, ScriptStep& s) {
         s.kind = Kind::Dump;
         s.target = a[0];
         return a[0].empty() ? std::string("dump needs a file name") : std::string();
       }},
      {"scene", "scene NAME", 1, 1,
       [](const Args& a, ScriptStep& s) {
         s.kind = Kind::Scene;
         s.target = a[0];
         return std::string();
       }},
  };
  return rows;
}

std::string Join(const std::vector<std::string>& words, const char* separator) {
  std::string out;
  for (const auto& w : words) out += (out.empty() ? "" : separator) + w;
  return out;
}

std::string CheckScene(const std::string& name, const ScriptContext& context) {
  int count = static_cast<int>(context.sceneNames.size());
  int index = -1;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
  // A scene may be given by index or by name. With three scenes, "2" passes here, while "3" goes
  // on to the names below and passes only if a scene is called that.
  if (ec == std::errc() && end == name.data() + name.size() && index >= 0 && index < count)
    return {};
  for (const auto& known : context.sceneNames)
    if (known == name) return {};
  return "no scene \"" + name + "\" (scenes: " + Join(context.sceneNames, ", ") + ")";
}

// Parses one line of words into a step; returns an error text.
std::string ParseStep(const Args& words, const ScriptContext& context, ScriptStep& step) {
  // Needs at least one word; ParseScript skips lines that have none.
  const std::string& name = words[0];
  const Args args(words.begin() + 1, words.end());
  for (const StepRow& row : Rows()) {
    // The table is searched before the context's commands, so a command that shares a built-in
    // step's name is never reached.
    if (name != row.name) continue;
    if (args.size() < row.minArgs || args.size() > row.maxArgs)
      return std::string("usage: ") + row.usage;
    std::string error = row.parse(args, step);
    // The scene is checked here because the row's parse function isn't given the context.
    if (error.empty() && step.kind == Kind::Scene) error = CheckScene(step.target, context);
    return error;
  }
  for (const ScriptCommand& command : context.commands) {
    if (name != command.name) continue;
    step.kind = Kind::Command;
    step.target = name;
    const std::string usage = "usage: " + name + " " + Join(command.choices, "|");
    // A command takes exactly one argument, which must equal one of its choices, case included;
    // anything else is answered with the usage line.
    if (args.size() != 1) return usage;
    step.value = args[0];
    for (const auto& choice : command.choices)
      if (choice == args[0]) return {};
    return usage;
  }
  std::vector<std::string> names;
  for (const StepRow& row : Rows()) names.emplace_back(row.name);
  for (const ScriptCommand& command : context.commands) names.push_back(command.name);
  return "unknown step \"" + name + "\" (steps: " + Join(names, ", ") + ")";
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  size_t e = s.find_last_not_of(" \t\r");
  // If no visible character is found, both positions are npos, so the blank case is answered
  // before any arithmetic on them.
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

}  // namespace

Script ParseScript(const std::string& text, const ScriptContext& context) {
  Script script;
  // Editors may start a UTF-8 file with a byte-order mark.
  std::istringstream in(text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text);
  std::string line;
  // Carried from line to line, as whether a press is allowed depends on the steps before it.
  bool holding = false;
  for (int number = 1; std::getline(in, line); ++number) {
    Args words;
    std::string error;
    auto fail = [&](const std::string& message) {
      script.error = "line " + std::to_string(number) + ": " + message;
      // Steps already parsed are dropped, so a script with an error never carries a partial list.
      script.steps.clear();
      return script;
    };
    if (!Tokenize(line, words, error)) return fail(error);
    // Blank and comment lines add no step but still advance number, so errors match the line shown
    // in an editor.
    if (words.empty()) continue;
    ScriptStep step;
    step.line = number;
    step.source = Trim(line);
    error = ParseStep(words, context, step);
    if (!error.empty()) return fail(error);
    // The pointer is one finger: a hold must end before another press starts.
    if (step.kind == Kind::Hold && holding) return fail("hold while already holding");
    if (step.kind == Kind::Release && !holding) return fail("release without a hold");
    if ((step.kind == Kind::Drag || step.kind == Kind::TapElement || step.kind == Kind::TapPoint) &&
        holding)
      return fail(words[0] + " while holding: release first");
    // Updated only after the checks above, which need the state left by the earlier lines. "hold",
    // "wait 1", "release" passes, while a tap in place of the wait is refused.
    if (step.kind == Kind::Hold) holding = true;
    if (step.kind == Kind::Release) holding = false;
    script.steps.push_back(std::move(step));
  }
  return script;
}

}  // namespace sprint
