#include "language/LanguageScript.h"

#include <algorithm>

#include "language/TextCase.h"
#include "language/TranslationFile.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/data/Resources.h"
#include "platform/scene/Engine.h"
#include "progress/SavedKeys.h"

namespace sprint {

std::vector<std::string> LanguageScript::interface_en;
std::vector<std::string> LanguageScript::common_language;
bool LanguageScript::exist = false;
std::string LanguageScript::language;

const std::vector<std::string>& LanguageScript::EnglishTexts() {
  static const std::vector<std::string> texts = {
      "Start",                                    // 0
      "Privacy Policy",                           // 1
      "Player",                                   // 2
      "Level",                                    // 3
      "Hold to run!",                             // 4
      "Hold to stop running!",                    // 5
      "Restart",                                  // 6
      "Retry",                                    // 7
      "Next",                                     // 8
      "Victory",                                  // 9
      "WIN!",                                     // 10
      "OVER!",                                    // 11
      "You need to be at least #",                // 12
      "Green light!",                             // 13
      "Red light!",                               // 14
      "You moved!",                               // 15
      "",                                         // 16
      "",                                         // 17
      "",                                         // 18
      "",                                         // 19
      "",                                         // 20
      "Skip level?",                              // 21
      "Continue",                                 // 22
      "You can move left and right too!",         // 23
      "DAILY GIFT!",                              // 24
      "DAY",                                      // 25
      "Next reward in:",                          // 26
      "Ready!",                                   // 27
      "WHEEL OF CHANCE",                          // 28
      "SPIN",                                     // 29
      "CLAIM",                                    // 30
      "Spin again in:",                           // 31
      "SPIN NOW",                                 // 32
      "Spin the wheel!",                          // 33
      "You win:",                                 // 34
      "NEW SKIN",                                 // 35
      "CLOSE",                                    // 36
      "USE",                                      // 37
      "Sneak your way to victory",                // 38
      "MISSIONS",                                 // 39
      "Get hit by an obstacle 10 times",          // 40
      "Get seen by the red light 10 times",       // 41
      "Win 3 times",                              // 42
      "Cross the finish line 5 times",            // 43
      "Play 6 games",                             // 44
      "Push 10 players on the side",              // 45
      "Be pushed on the back 10 times",           // 46
      "Skins",                                    // 47
      "Collect 100 coins",                        // 48
      "Music",                                    // 49
      "Effects",                                  // 50
      "Watch the whole video to get the reward",  // 51
  };
  return texts;
}

void LanguageScript::Awake() {
  // A reloaded first scene brings a second copy: the table already exists.
  if (exist) {
    gameObject().SetActive(false);  // gone from the scene now; the destroy ends the frame
    Destroy(&gameObject());
    return;
  }
  exist = true;
  isTableOwner_ = true;
  DontDestroyOnLoad(&gameObject());
  language = Application::systemLanguage();
  // A language chosen in the settings counts like one chosen on the command line, which wins.
  bool chosen = Application::languageChosen();
  if (!chosen && SavedKeys::Language.Has()) {
    const std::vector<std::string>& known = Application::KnownLanguages();
    std::string saved = SavedKeys::Language.Get();
    if (std::find(known.begin(), known.end(), saved) != known.end()) {
      language = saved;
      chosen = true;
    }
  }
  Define_english();
  // A chosen language loads its file whatever it is; the system setting selects six of them.
  if (chosen || language == "French" || language == "German" || language == "Russian" ||
      language == "Spanish" || language == "Japanese" || language == "ChineseSimplified")
    Define_Others();
}

void LanguageScript::OnDestroy() {
  // Only the end of the run takes the owner away; the next run (or test) builds afresh.
  if (isTableOwner_) exist = false;
}

void LanguageScript::Define_english() {
  interface_en = EnglishTexts();
  common_language = interface_en;
}

void LanguageScript::Define_Others() {
  const std::string* asset = nullptr;
  if (language == "French")
    asset = &fr_xml;
  else if (language == "ChineseSimplified")
    asset = &chS_xml;
  else if (language == "ChineseTraditional")
    asset = &chT_xml;
  else if (language == "German")
    asset = &german_xml;
  else if (language == "Italian")
    asset = &italian_xml;
  else if (language == "Japanese")
    asset = &japanese_xml;
  else if (language == "Russian")
    asset = &russian_xml;
  else if (language == "Spanish")
    asset = &spanish_xml;
  else if (language == "Portuguese")
    asset = &portuguese_xml;
  if (!asset) {
    Define_english();
    return;
  }
  std::optional<std::string> text = Resources::LoadText(*asset);
  if (!text) {
    Log::Error("Language: translation file \"" + *asset + "\" is missing; texts stay in English");
    Define_english();
    return;
  }
  TranslationFile file = TranslationFile::Parse(*text);
  if (!file.ok) {
    Log::Error("Language: translation file \"" + *asset + "\" is " + file.error +
               "; texts stay in English");
    Define_english();
    return;
  }
  if (!file.tooLong.empty()) {
    std::string ids;
    for (size_t id : file.tooLong) {
      ids += (ids.empty() ? "" : ", ") + std::to_string(id);
      file.strings[id] = id < interface_en.size() ? interface_en[id] : std::string();
    }
    Log::Warning("Language: translation file \"" + *asset + "\" has texts longer than " +
                 std::to_string(TranslationFile::kMaxTextBytes) +
                 " bytes, shown in English instead (ids " + ids + ")");
  }
  common_language = std::move(file.strings);
}

std::string LanguageScript::get_string(int reference) {
  if (reference < 0) return {};
  auto index = static_cast<size_t>(reference);
  if (index < common_language.size()) return common_language[index];
  if (index < interface_en.size()) return interface_en[index];
  return {};
}

std::string LanguageScript::GetLowerString(int reference) {
  return ToLowerUtf8(get_string(reference));
}

}  // namespace sprint
