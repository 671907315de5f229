/*
 * Turns command line arguments into AppOptions, driven by a single table of options. Each row
 * holds a name, the name of its value, a help text and a function that checks and stores the
 * value. ParseCommandLine looks up each argument in the table, runs its function, and at the end
 * checks the options that depend on each other. ArgsFromQuery uses the same table to turn a query
 * string into arguments for ParseCommandLine, and UsageText prints it. Errors travel as plain
 * texts, where an empty one means success.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <sstream>

#include "language/GameLanguages.h"
#include "progress/SavedKeys.h"

namespace sprint {

namespace {

// Stores an option's value; returns an error text, or empty when the value is good.
using Apply = std::function<std::string(AppOptions&, const std::string&)>;

// One row serves parsing, query strings and the help alike, so a new option needs nothing else
// unless it depends on another option; such rules stand at the end of ParseCommandLine.
struct OptionRow {
  const char* name;
  const char* valueName;  // nullptr for a flag
  const char* help;
  // Runs each time the option is given, so a repeated option keeps its last value. Flags are
  // handed an empty text, which they ignore.
  Apply apply;
};

// The whole text must be the number: "12x" stops at the x and is refused, as are leading spaces, a
// leading plus sign and values too large for T. A refused text may still have written to `out` (12
// in this example), so callers use it only after true.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// An option without a value: it switches its field on.
Apply Flag(bool AppOptions::*field) {
  return [field](AppOptions& o, const std::string&) {
    o.*field = true;
    return std::string();
  };
}

// A folder or file name, which may not be empty; `missing` says so.
Apply Name(std::string AppOptions::*field, const char* missing) {
  // The message is kept as a pointer for as long as the table lives, so it has to be a string
  // literal or something else that lasts as long.
  return [field, missing](AppOptions& o, const std::string& v) {
    if (v.empty()) return std::string(missing);
    o.*field = v;
    return std::string();
  };
}

// One of a few words; `takes` starts the refusal ("--ads takes ...").
Apply OneOf(std::string AppOptions::*field, std::vector<std::string> words, const char* takes) {
  return [field, words, takes](AppOptions& o, const std::string& v) {
    // The match is exact, case included, and an empty value is refused too, since no list holds an
    // empty word.
    if (std::find(words.begin(), words.end(), v) == words.end())
      return std::string(takes) + ", not \"" + v + "\"";
    o.*field = v;
    return std::string();
  };
}

// A number from `least` to `most`; `needs` starts the refusal ("--at needs ...").
template <class T, class Field>
Apply Number(Field AppOptions::*field, T least, T most, std::string needs) {
  return [field, least, most, needs](AppOptions& o, const std::string& v) {
    // Parsed into a local first, so a refused value leaves the field as it was. T comes from the
    // limits and Field from the option, so the two may differ as long as a T can be assigned to
    // the field.
    T n{};
    // Written as !(n >= least) rather than n < least because "nan" parses as a floating-point
    // number and compares false with everything; this form refuses it. For --at, 3600 is still
    // accepted and 3600.5 is not.
    if (!ParseNumber(v, n) || !(n >= least) || n > most) return needs + ", not \"" + v + "\"";
    o.*field = n;
    return std::string();
  };
}

const std::vector<OptionRow>& Rows() {
  // Built on the first call and never changed afterwards, so pointers to its rows stay valid for
  // the callers. The help lists the options in this order.
  static const std::vector<OptionRow> rows = {
      {"--headless", nullptr, "run without a window, 1/60 s per frame, as fast as possible",
       Flag(&AppOptions::headless)},
      {"--frames", "N",
       "stop after N frames (in a window: frames shown; with --headless --autoplay the race's "
       "line says where it stood)",
       Number(&AppOptions::frames, 0, std::numeric_limits<int>::max(),
              "--frames needs a whole number of frames, 0 or more")},
      {"--seed", "N", "seed of the random source (a run with the same seed plays the same)",
       Number(&AppOptions::seed, uint64_t{0}, std::numeric_limits<uint64_t>::max(),
              "--seed needs a whole number")},
      {"--data-dir", "DIR", "folder of the saved profile (default $XDG_DATA_HOME/spotlight-sprint)",
       Name(&AppOptions::dataDir, "--data-dir needs a folder")},
      {"--language", "NAME",
       "language of the texts: English, French, German, Russian, Spanish, Japanese, "
       "ChineseSimplified, ChineseTraditional, Italian, Portuguese",
       [](AppOptions& o, const std::string& v) {
         // Names are compared exactly, so "french" is refused where "French" is known.
         for (const auto& known : KnownLanguages())
           if (known == v) {
             o.language = v;
             return std::string();
           }
         return "unknown language \"" + v + "\"";
       }},
      {"--cohort", "NAME", "player test group reported by the publisher service",
       [](AppOptions& o, const std::string& v) {
         o.cohort = v;
         return std::string();
       }},
      {"--scene", "NAME|INDEX", "scene to start in (default the menu)",
       Name(&AppOptions::scene, "--scene needs a name or an index")},
      {"--window", "WxH", "window size in pixels (default 540x960)",
       [](AppOptions& o, const std::string& v) {
         // Split at the first x, and both halves must be complete numbers: "540x960" gives 540 and
         // 960, while "540x960x2" fails because "960x2" is not a number. The test for a missing x
         // comes first, since the second half starts at x + 1.
         auto x = v.find('x');
         int w = 0, h = 0;
         if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) ||
             !ParseNumber(v.substr(x + 1), h) || w < 64 || h < 64 || w > 8192 || h > 8192)
           return "--window needs WIDTHxHEIGHT, each 64 to 8192 pixels, not \"" + v + "\"";
         o.windowWidth = w;
         o.windowHeight = h;
         return std::string();
       }},
      {"--fullscreen", nullptr, "start in fullscreen (F11 or Alt+Enter toggles)",
       Flag(&AppOptions::fullscreen)},
      {"--screenshot", "FILE", "render the frame at --at seconds to a PNG file and exit",
       [](AppOptions& o, const std::string& v) {
         // Five characters are the least that leave a name before the ending, so ".png" alone is
         // refused. The length test also has to come first, or size() - 4 would wrap around for
         // shorter texts.
         if (v.size() < 5 || v.substr(v.size() - 4) != ".png")
           return "--screenshot needs a file name ending in .png, not \"" + v + "\"";
         o.screenshotPath = v;
         return std::string();
       }},
      {"--at", "SECONDS", "game time of the screenshot (default 0: the first frame)",
       Number(&AppOptions::screenshotAt, 0.0, 3600.0,
              "--at needs a number of seconds from 0 to 3600")},
      {"--autoplay", nullptr,
       "a pilot holds to run and lets go when the watcher turns; with --headless, plays one "
       "race and prints its result as a JSON line (exit 1 if it cannot finish)",
       Flag(&AppOptions::autoplay)},
      {"--pilot", "careful|human|reckless",
       "with --autoplay: the pilot that flies (default careful: sees at once, never errs; human: "
       "reacts late, errs now and then, loses patience; reckless: never stops); the headless line "
       "then adds the course's sections: time, knock-outs by obstacle and by the watcher, coins",
       OneOf(&AppOptions::pilot, {"careful", "human", "reckless"},
             "--pilot takes careful, human or reckless")},
      {"--save-copies", "DIR",
       "after every save, copy the store to DIR/save-N.sqlite3 (what scripts/crash-test checks "
       "a killed run against)",
       Name(&AppOptions::saveCopies, "--save-copies needs a folder")},
      {"--level", "N",
       "start the race at level N (1 is the tutorial); the level's stored course is drawn anew",
       Number(&AppOptions::level, 1, SavedKeys::kMaxLevel,
              "--level needs a level number from 1 to " + std::to_string(SavedKeys::kMaxLevel))},
      {"--bonus", nullptr, "with --level: race the bonus level played before level N",
       Flag(&AppOptions::bonus)},
      {"--validate-content", nullptr,
       "check every section file, level file, section list, palette, the reward table and "
       "every translation file in resources/; print one line per problem and exit 1 if there is "
       "any",
       Flag(&AppOptions::validateContent)},
      {"--export-sounds", "DIR", "write every sound and music loop of the game to DIR as WAV",
       Name(&AppOptions::exportSoundsDir, "--export-sounds needs a folder")},
      {"--export-icon", "DIR",
       "write the game's icon to DIR/hicolor/NxN/apps/spotlight-sprint.png at the usual sizes",
       Name(&AppOptions::exportIconDir, "--export-icon needs a folder")},
      {"--startup-report", nullptr,
       "in a window, print one JSON line when the first frame is shown: milliseconds from the "
       "start to the window, the renderer, the loaded scene and that frame",
       Flag(&AppOptions::startupReport)},
      {"--frame-report", nullptr,
       "in a window, print one JSON line when the game stops: the frames shown, the 1/60 s "
       "steps run, their game seconds, the real seconds and the seconds let go after hitches",
       Flag(&AppOptions::frameReport)},
      {"--script", "FILE",
       "run the steps of a script (taps, waits, checks; see the README), then exit: 0 when "
       "every step passed, 1 at the first that failed, 2 when the script does not parse",
       Name(&AppOptions::scriptPath, "--script needs a file")},
      {"--replay", "FILE",
       "play a recorded race (the data folder's replays/race-N.json) back, in the window or "
       "--headless, and print "
       "its result line: 0 when it ends as the race did, 3 when it diverges, 2 when the file "
       "is not a race this game reads",
       Name(&AppOptions::replayPath, "--replay needs a file")},
      {"--ads", "complete|close|unavailable",
       "rewarded videos of the publisher stand-in complete at once, are closed early, or are "
       "not available (default: a countdown)",
       OneOf(&AppOptions::ads, {"complete", "close", "unavailable"},
             "--ads takes complete, close or unavailable")},
      {"--consent", "yes|no", "whether consent rules apply to the player (default no)",
       [](AppOptions& o, const std::string& v) {
         if (v != "yes" && v != "no") return "--consent takes yes or no, not \"" + v + "\"";
         o.consent = v == "yes";
         return std::string();
       }},
      {"--help", nullptr, "show this help", Flag(&AppOptions::help)},
  };
  return rows;
}

}  // namespace

// Takes the arguments from left to right and stops at the first one that is wrong; options stored
// before it stay in the result, so the caller has to look at ok() before using them.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::string value;
    bool hasInlineValue = false;
    // Only the first '=' splits, so a value may contain more of them: "--data-dir=a=b" gives the
    // value "a=b". An argument without the leading dashes is left whole and then refused as
    // unknown.
    if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      hasInlineValue = true;
    }
    if (arg == "-h") arg = "--help";
    const OptionRow* row = nullptr;
    // Option names must be unique in the table: the loop runs to its end, so the last row of a
    // given name would win.
    for (const auto& r : Rows())
      if (arg == r.name) row = &r;
    if (!row) {
      result.error = "unknown option \"" + args[i] + "\"";
      return result;
    }
    if (row->valueName && !hasInlineValue) {
      if (i + 1 >= args.size()) {
        result.error = std::string(row->name) + " needs a value (" + row->valueName + ")";
        return result;
      }
      // The next argument is taken whatever it looks like, so "--frames -1" reaches the row's own
      // check and its message. Advancing i keeps the value from being read as an option in the
      // next round.
      value = args[++i];
    } else if (!row->valueName && hasInlineValue) {
      // The '=' alone is enough for this refusal, even with nothing after it, as in "--bonus=".
      result.error = std::string(row->name) + " takes no value";
      return result;
    }
    result.error = row->apply(result.options, value);
    if (!result.ok()) return result;
  }
  // Rules between options wait until all arguments are read, because they may come in either
  // order: "--bonus --level 3" is as good as the reverse. The groups of checks below each
  // overwrite the error, so when several fail the last one's text is reported.
  if (result.options.screenshotAt && result.options.screenshotPath.empty())
    result.error = "--at goes with --screenshot FILE";
  else if (!result.options.scriptPath.empty() &&
           (!result.options.screenshotPath.empty() || result.options.frames))
    result.error = "--script runs until its last step: use its screenshot step, not " +
                   std::string(result.options.frames ? "--frames" : "--screenshot");
  if (result.options.bonus && !result.options.level) result.error = "--bonus goes with --level N";
  // An empty pilot means that the option was not given, since its row accepts none but its three
  // words.
  if (!result.options.pilot.empty() && !result.options.autoplay)
    result.error = "--pilot goes with --autoplay";
  const AppOptions& o = result.options;
  // --pilot and --bonus need no mention here: they are accepted above only together with
  // --autoplay and --level, which this check refuses.
  if (!o.replayPath.empty() && (o.autoplay || o.level || !o.scriptPath.empty() || !o.scene.empty()))
    result.error =
        "--replay plays the recorded race alone: not with --autoplay, --level, --script "
        "or --scene";
  return result;
}

namespace {

// Gives -1 for anything but a hex digit, which DecodeQueryPart uses to tell a broken escape from a
// good one.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent escapes and '+' as a space, as forms and address bars write them; a broken escape
// stays as it is.
std::string DecodeQueryPart(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
               HexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      // Skips the two digits; the loop's own step moves past the percent sign.
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

// Turns "level=3&bonus" into "--level=3" and "--bonus". Nothing is refused here: unknown names and
// bad values are passed on for ParseCommandLine to report.
std::vector<std::string> ArgsFromQuery(const std::string& query) {
  std::vector<std::string> args;
  size_t start = 0;
  while (start <= query.size()) {
    size_t end = query.find('&', start);
    // The last pair has no '&' after it. Setting end to the size makes start one more than the
    // size below, which ends the loop.
    if (end == std::string::npos) end = query.size();
    const std::string pair = query.substr(start, end - start);
    start = end + 1;
    if (pair.empty()) continue;
    const size_t eq = pair.find('=');
    // Decoding comes after the splitting, so an escaped "%26" or "%3D" inside a value becomes '&'
    // or '=' without cutting the pair there.
    const std::string name = "--" + DecodeQueryPart(pair.substr(0, eq));
    const bool hasValue = eq != std::string::npos;
    const std::string value = hasValue ? DecodeQueryPart(pair.substr(eq + 1)) : std::string();
    const OptionRow* row = nullptr;
    for (const auto& r : Rows())
      if (name == r.name) row = &r;
    if (row && !row->valueName) {
      // A flag is on when named alone or with 1, yes or true; 0, no and false leave it off.
      if (value == "0" || value == "no" || value == "false") continue;
      // Other values fall through, so "bonus=maybe" becomes "--bonus=maybe" and is refused by
      // ParseCommandLine as a flag that takes no value.
      if (!hasValue || value.empty() || value == "1" || value == "yes" || value == "true") {
        args.push_back(name);
        continue;
      }
    }
    // Values (and anything the command line refuses) as --name=value: its own messages say why.
    args.push_back(hasValue ? name + "=" + value : name);
  }
  return args;
}

// The reverse of DecodeQueryPart: a text encoded here decodes to the same bytes. A space becomes
// "%20" and a plus sign "%2B", which keeps it from being read back as a space. Slashes stay as
// they are.
std::string QueryValue(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Unsigned, because a plain char may be negative for bytes of 0x80 and above, and c >> 4 would
  // then index before the start of the hex digits. Text is escaped byte by byte, so the two UTF-8
  // bytes of "é" give "%C3%A9".
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '_' || c == '.' || c == '~' || c == '/') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string UsageText() {
  std::ostringstream out;
  out << "Usage: spotlight-sprint [options]\n\nOptions:\n";
  for (const auto& r : Rows()) {
    std::string left =
        std::string("  ") + r.name + (r.valueName ? std::string(" ") + r.valueName : "");
    out << left;
    // Help texts start at column 24: "  --seed N" is 10 characters long and gets 14 spaces. A left
    // part of 24 or more characters gets a single space, which also keeps the subtraction from
    // wrapping around.
    out << std::string(left.size() < 24 ? 24 - left.size() : 1, ' ') << r.help << "\n";
  }
  return out.str();
}

}  // namespace sprint
