#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <sstream>

#include "language/GameLanguages.h"
#include "progress/SavedKeys.h"

namespace sprint {

namespace {

struct OptionRow {
  const char* name;
  const char* valueName;  // nullptr for a flag
  const char* help;
  // Stores the value; returns an error text, or empty when the value is good.
  std::function<std::string(AppOptions&, const std::string&)> apply;
};

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

const std::vector<OptionRow>& Rows() {
  static const std::vector<OptionRow> rows = {
      {"--headless", nullptr, "run without a window, 1/60 s per frame, as fast as possible",
       [](AppOptions& o, const std::string&) {
         o.headless = true;
         return std::string();
       }},
      {"--frames", "N",
       "stop after N frames (in a window: frames shown; with --headless --autoplay the race's "
       "line says where it stood)",
       [](AppOptions& o, const std::string& v) {
         int n = 0;
         if (!ParseNumber(v, n) || n < 0)
           return "--frames needs a whole number of frames, 0 or more, not \"" + v + "\"";
         o.frames = n;
         return std::string();
       }},
      {"--seed", "N", "seed of the random source (a run with the same seed plays the same)",
       [](AppOptions& o, const std::string& v) {
         uint64_t n = 0;
         if (!ParseNumber(v, n)) return "--seed needs a whole number, not \"" + v + "\"";
         o.seed = n;
         return std::string();
       }},
      {"--data-dir", "DIR", "folder of the saved profile (default $XDG_DATA_HOME/spotlight-sprint)",
       [](AppOptions& o, const std::string& v) {
         if (v.empty()) return std::string("--data-dir needs a folder");
         o.dataDir = v;
         return std::string();
       }},
      {"--language", "NAME",
       "language of the texts: English, French, German, Russian, Spanish, Japanese, "
       "ChineseSimplified, ChineseTraditional, Italian, Portuguese",
       [](AppOptions& o, const std::string& v) {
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
       [](AppOptions& o, const std::string& v) {
         if (v.empty()) return std::string("--scene needs a name or an index");
         o.scene = v;
         return std::string();
       }},
      {"--window", "WxH", "window size in pixels (default 540x960)",
       [](AppOptions& o, const std::string& v) {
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
       [](AppOptions& o, const std::string&) {
         o.fullscreen = true;
         return std::string();
       }},
      {"--screenshot", "FILE", "render the frame at --at seconds to a PNG file and exit",
       [](AppOptions& o, const std::string& v) {
         if (v.size() < 5 || v.substr(v.size() - 4) != ".png")
           return "--screenshot needs a file name ending in .png, not \"" + v + "\"";
         o.screenshotPath = v;
         return std::string();
       }},
      {"--at", "SECONDS", "game time of the screenshot (default 0: the first frame)",
       [](AppOptions& o, const std::string& v) {
         double t = 0;
         if (!ParseNumber(v, t) || !(t >= 0) || t > 3600)
           return "--at needs a number of seconds from 0 to 3600, not \"" + v + "\"";
         o.screenshotAt = t;
         return std::string();
       }},
      {"--autoplay", nullptr,
       "a pilot holds to run and lets go when the watcher turns; with --headless, plays one "
       "race and prints its result as a JSON line (exit 1 if it cannot finish)",
       [](AppOptions& o, const std::string&) {
         o.autoplay = true;
         return std::string();
       }},
      {"--save-copies", "DIR",
       "after every save, copy the store to DIR/save-N.sqlite3 (what scripts/crash-test checks "
       "a killed run against)",
       [](AppOptions& o, const std::string& v) {
         if (v.empty()) return std::string("--save-copies needs a folder");
         o.saveCopies = v;
         return std::string();
       }},
      {"--level", "N",
       "start the race at level N (1 is the tutorial); the level's stored course is drawn anew",
       [](AppOptions& o, const std::string& v) {
         int n = 0;
         if (!ParseNumber(v, n) || n < 1 || n > SavedKeys::kMaxLevel)
           return "--level needs a level number from 1 to " + std::to_string(SavedKeys::kMaxLevel) +
                  ", not \"" + v + "\"";
         o.level = n;
         return std::string();
       }},
      {"--bonus", nullptr, "with --level: race the bonus level played before level N",
       [](AppOptions& o, const std::string&) {
         o.bonus = true;
         return std::string();
       }},
      {"--validate-content", nullptr,
       "check every section file, level file, section list, palette, the reward table and "
       "every translation file in resources/; print one line per problem and exit 1 if there is "
       "any",
       [](AppOptions& o, const std::string&) {
         o.validateContent = true;
         return std::string();
       }},
      {"--export-sounds", "DIR", "write every sound and music loop of the game to DIR as WAV",
       [](AppOptions& o, const std::string& v) {
         if (v.empty()) return std::string("--export-sounds needs a folder");
         o.exportSoundsDir = v;
         return std::string();
       }},
      {"--export-icon", "DIR",
       "write the game's icon to DIR/hicolor/NxN/apps/spotlight-sprint.png at the usual sizes",
       [](AppOptions& o, const std::string& v) {
         if (v.empty()) return std::string("--export-icon needs a folder");
         o.exportIconDir = v;
         return std::string();
       }},
      {"--startup-report", nullptr,
       "in a window, print one JSON line when the first frame is shown: milliseconds from the "
       "start to the window, the renderer, the loaded scene and that frame",
       [](AppOptions& o, const std::string&) {
         o.startupReport = true;
         return std::string();
       }},
      {"--frame-report", nullptr,
       "in a window, print one JSON line when the game stops: the frames shown, the 1/60 s "
       "steps run, their game seconds, the real seconds and the seconds let go after hitches",
       [](AppOptions& o, const std::string&) {
         o.frameReport = true;
         return std::string();
       }},
      {"--script", "FILE",
       "run the steps of a script (taps, waits, checks; see the README), then exit: 0 when "
       "every step passed, 1 at the first that failed, 2 when the script does not parse",
       [](AppOptions& o, const std::string& v) {
         if (v.empty()) return std::string("--script needs a file");
         o.scriptPath = v;
         return std::string();
       }},
      {"--replay", "FILE",
       "play a recorded race (the data folder's replays/race-N.json) back, in the window or "
       "--headless, and print "
       "its result line: 0 when it ends as the race did, 3 when it diverges, 2 when the file "
       "is not a race this game reads",
       [](AppOptions& o, const std::string& v) {
         if (v.empty()) return std::string("--replay needs a file");
         o.replayPath = v;
         return std::string();
       }},
      {"--ads", "complete|close|unavailable",
       "rewarded videos of the publisher stand-in complete at once, are closed early, or are "
       "not available (default: a countdown)",
       [](AppOptions& o, const std::string& v) {
         if (v != "complete" && v != "close" && v != "unavailable")
           return "--ads takes complete, close or unavailable, not \"" + v + "\"";
         o.ads = v;
         return std::string();
       }},
      {"--consent", "yes|no", "whether consent rules apply to the player (default no)",
       [](AppOptions& o, const std::string& v) {
         if (v != "yes" && v != "no") return "--consent takes yes or no, not \"" + v + "\"";
         o.consent = v == "yes";
         return std::string();
       }},
      {"--help", nullptr, "show this help",
       [](AppOptions& o, const std::string&) {
         o.help = true;
         return std::string();
       }},
  };
  return rows;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::string value;
    bool hasInlineValue = false;
    if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      hasInlineValue = true;
    }
    if (arg == "-h") arg = "--help";
    const OptionRow* row = nullptr;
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
      value = args[++i];
    } else if (!row->valueName && hasInlineValue) {
      result.error = std::string(row->name) + " takes no value";
      return result;
    }
    result.error = row->apply(result.options, value);
    if (!result.ok()) return result;
  }
  if (result.options.screenshotAt && result.options.screenshotPath.empty())
    result.error = "--at goes with --screenshot FILE";
  else if (!result.options.scriptPath.empty() &&
           (!result.options.screenshotPath.empty() || result.options.frames))
    result.error = "--script runs until its last step: use its screenshot step, not " +
                   std::string(result.options.frames ? "--frames" : "--screenshot");
  if (result.options.bonus && !result.options.level) result.error = "--bonus goes with --level N";
  const AppOptions& o = result.options;
  if (!o.replayPath.empty() && (o.autoplay || o.level || !o.scriptPath.empty() || !o.scene.empty()))
    result.error =
        "--replay plays the recorded race alone: not with --autoplay, --level, --script "
        "or --scene";
  return result;
}

namespace {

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
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> ArgsFromQuery(const std::string& query) {
  std::vector<std::string> args;
  size_t start = 0;
  while (start <= query.size()) {
    size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string pair = query.substr(start, end - start);
    start = end + 1;
    if (pair.empty()) continue;
    const size_t eq = pair.find('=');
    const std::string name = "--" + DecodeQueryPart(pair.substr(0, eq));
    const bool hasValue = eq != std::string::npos;
    const std::string value = hasValue ? DecodeQueryPart(pair.substr(eq + 1)) : std::string();
    const OptionRow* row = nullptr;
    for (const auto& r : Rows())
      if (name == r.name) row = &r;
    if (row && !row->valueName) {
      // A flag is on when named alone or with 1, yes or true; 0, no and false leave it off.
      if (value == "0" || value == "no" || value == "false") continue;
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

std::string QueryValue(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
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
    out << std::string(left.size() < 24 ? 24 - left.size() : 1, ' ') << r.help << "\n";
  }
  return out.str();
}

}  // namespace sprint
