// The record screen behind the menu's trophy button: races run, wins, places, knock-outs by the
// watcher and by obstacles, and for the levels raced last their best place and time with a
// "watch" button that plays that race again (ReplaySession::watch).
#include <cstdio>

#include "content/ReplayWords.h"
#include "content/game/HudStyle.h"
#include "content/menu/MenuBuild.h"
#include "content/menu/MenuLanguage.h"
#include "menus/MainMenuManager.h"
#include "platform/scene/GameObject.h"
#include "replay/PlayerRecord.h"
#include "replay/ReplaySession.h"

namespace sprint {

using ui::Anchors;
namespace Palette = ui::Palette;

namespace {

// The highest levels raced: the store keeps the best race of each of them.
constexpr size_t kLevelRows = ReplayStore::kShownLevels;
// The distance from one row's centre to the next. The rows are drawn 14 shorter, at 90, which
// leaves the gap between them.
constexpr float kRowHeight = 104;

// Rounds to whole tenths before splitting, so a carry reaches the minutes: 59.96 becomes 600
// tenths and reads "1:00.0", not "0:60.0". Likewise 83.46 becomes 835 tenths and reads "1:23.5". A
// negative time stands for none and gives a dash.
std::string Clock(double seconds) {
  if (seconds < 0) return "–";
  char text[32];
  const int tenths = static_cast<int>(seconds * 10 + 0.5);
  std::snprintf(text, sizeof text, "%d:%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10);
  return text;
}

// Places count from 1; zero or less means there is none to show.
std::string Place(int place) {
  return place > 0 ? "#" + std::to_string(place) : "–";
}

// Fills the figures each time the screen opens: a race run since shows at once.
class RecordScreen : public Behaviour {
 public:
  struct LevelRow {
    Ref<GameObject> row;
    Ref<Text> level, place, time;
    Ref<GameObject> watch;
  };
  Ref<Text> races, wins, places, byWatcher, byObstacle, none;
  std::vector<LevelRow> rows;

  void OnEnable() override { Fill(); }

  // Each label and row object is tested before use, so a fill that comes before the builder has
  // assigned them writes nothing. Without a session or a store the list stays empty, and the
  // figures are those PlayerRecord reads from no races.
  void Fill() {
    ReplaySession* session = ReplaySession::Current();
    std::vector<ReplayStore::Entry> stored;
    if (session && session->store) stored = session->store->Races();
    const PlayerRecord record = PlayerRecord::Read(stored);
    Set(races, std::to_string(record.races));
    Set(wins, std::to_string(record.wins));
    Set(places, "#1 ×" + std::to_string(record.places[0]) + "  #2 ×" +
                    std::to_string(record.places[1]) + "  #3 ×" + std::to_string(record.places[2]));
    Set(byWatcher, std::to_string(record.byWatcher));
    Set(byObstacle, std::to_string(record.byObstacle));
    // The "no races" line and the first level row share the same space on the card; both hang on
    // record.levels being empty or not, so they are never shown together.
    if (GameObject* empty = none ? &none->gameObject() : nullptr)
      empty->SetActive(record.levels.empty());
    const bool canWatch = session && session->watch;
    for (size_t i = 0; i < rows.size(); ++i) {
      const LevelRow& row = rows[i];
      const bool shown = i < record.levels.size();
      if (row.row) row.row->SetActive(shown);
      if (!shown) continue;
      // Reads the levels from the back: with three of them, rows 0, 1 and 2 take entries 2, 1 and
      // 0. The check on shown keeps the unsigned subtraction from wrapping. Levels beyond the
      // number of rows are left out.
      const PlayerRecord::LevelBest& best = record.levels[record.levels.size() - 1 - i];
      Set(row.level, ReplayWord(ReplayWordId::Level) + " " + std::to_string(best.level));
      Set(row.place, Place(best.place));
      Set(row.time, Clock(best.seconds));
      // Sized to the rows rather than the levels, so that a row number is a valid index; after the
      // first pass the call changes nothing.
      files_.resize(rows.size());
      files_[i] = best.file;
      if (row.watch) row.watch->SetActive(canWatch);
    }
  }

  // Looks the session up again at the press, as it may differ from the one present at the last
  // fill. A row that was never filled, or whose race has no file, does nothing.
  void Watch(size_t row) {
    ReplaySession* session = ReplaySession::Current();
    if (session && session->watch && row < files_.size() && !files_[row].empty())
      session->watch(files_[row]);
  }

 private:
  static void Set(const Ref<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
  }
  std::vector<std::filesystem::path> files_;
};

// The word is the language's once the scene wakes (the string table is built then).
Text* Worded(Text* label, ReplayWordId word) {
  // The Ref is tested when the action runs, so a label that is gone by then is skipped. The label
  // is returned to let calls be nested around its creation.
  Ref<Text> ref(label);
  OnMenuWake(&label->gameObject(), [ref, word] {
    if (ref) ref->SetText(ReplayWord(word));
  });
  return label;
}

// A line of the card: the word on the left, the figure (this wide) on the right.
Text* FigureLine(GameObject* card, ReplayWordId word, float y, float valueWidth = 220) {
  // The 760 wide line is split by valueWidth with 20 units between the parts: at 220 the word gets
  // 520 and the figure runs from 540 to 760; at 470 the word keeps 270.
  GameObject* line = ui::Object("Figure", card, Anchors::At({0.5f, 1}, {760, 80}, {0, y}));
  Text* label = Worded(ui::Label(line, "", 44, Anchors::Fill(), Palette::Ink), word);
  label->alignment = TextAnchor::MiddleLeft;
  label->bestFit = true;
  RectOf(label)->SetOffsets({0, 0}, {-valueWidth - 20, 0});
  Text* value = ui::Label(line, "0", 48, Anchors::Fill(), Palette::Primary, true);
  value->alignment = TextAnchor::MiddleRight;
  value->bestFit = true;
  RectOf(value)->SetOffsets({760 - valueWidth, 0}, {0, 0});
  return value;
}

}  // namespace

// Builds the button and the closed card together. The button's lambda reads menu.recordMenu at the
// press, which is why it can be made before the last lines here assign that field.
void BuildMenuRecordPanel(GameObject* canvas, MainMenuManager& menu) {
  // The round button, in the right column above the model's arrow.
  if (Transform* panel = menu.mainMenuPanel.get()) {
    Button* button =
        RoundButton(&panel->gameObject(), "RecordButton",
                    Anchors::At({1, 0.5f}, {150, 150}, {-104, 430}), Color::Hex(0xffb300), [&menu] {
                      menu.OnPopupOpened();
                      if (menu.recordMenu) menu.recordMenu->SetActive(true);
                    });
    Headline(&button->gameObject(), "\xE2\x98\x85", 84, Anchors::Fill())->raycastTarget = false;
    Text* word =
        Worded(Headline(&button->gameObject(), "", 32, Anchors::At({0.5f, 0}, {204, 60}, {0, -32})),
               ReplayWordId::Record);
    word->bestFit = true;
    word->raycastTarget = false;
  }
  Image* card = PopupCard(
      canvas, "RecordMenu", -1, {900, 1560},
      [&menu] {
        menu.OnPopupClosed();
        if (menu.recordMenu) menu.recordMenu->SetActive(false);
      },
      "RecordCloseButton");
  GameObject* cardObject = &card->gameObject();
  // The title is added here because its word comes from ReplayWord, not from a string table id.
  Text* title = Worded(Headline(cardObject, "", 80, Anchors::Top(150, 40), Palette::Primary),
                       ReplayWordId::Record);
  title->bestFit = true;
  auto* screen = cardObject->AddComponent<RecordScreen>();
  screen->races = FigureLine(cardObject, ReplayWordId::RacesRun, -230);
  screen->wins = FigureLine(cardObject, ReplayWordId::Wins, -315);
  // Three counts share this line, as in "#1 ×12  #2 ×8  #3 ×5", so it takes 470 instead of the
  // default 220.
  screen->places = FigureLine(cardObject, ReplayWordId::Places, -400, 470);
  screen->byWatcher = FigureLine(cardObject, ReplayWordId::ByWatcher, -485);
  screen->byObstacle = FigureLine(cardObject, ReplayWordId::ByObstacle, -570);
  // The levels: a heading, then one row per level, the highest first.
  GameObject* heading =
      ui::Object("LevelHeading", cardObject, Anchors::At({0.5f, 1}, {760, 70}, {0, -670}));
  // The headings use the same fractions as the row cells, 0.36 and 0.62. The heading is 760 wide
  // and a row 780, so the centres differ by less than 3 units.
  Text* bestPlace =
      Worded(ui::Label(heading, "", 30, Anchors::At({0.36f, 0.5f}, {170, 70}), Palette::Ink, true),
             ReplayWordId::BestPlace);
  bestPlace->bestFit = true;
  Text* bestTime =
      Worded(ui::Label(heading, "", 30, Anchors::At({0.62f, 0.5f}, {170, 70}), Palette::Ink, true),
             ReplayWordId::BestTime);
  bestTime->bestFit = true;
  Text* none = Worded(
      ui::Label(cardObject, "", 44, Anchors::At({0.5f, 1}, {760, 120}, {0, -800}), Palette::Ink),
      ReplayWordId::NoRacesYet);
  none->bestFit = true;
  screen->none = none;
  for (size_t i = 0; i < kLevelRows; ++i) {
    const float y = -760 - kRowHeight * static_cast<float>(i);
    Image* row = ui::Panel(cardObject, Anchors::At({0.5f, 1}, {780, kRowHeight - 14}, {0, y}),
                           Palette::Field, 24);
    row->gameObject().SetName("LevelRow");
    RecordScreen::LevelRow line;
    line.row = &row->gameObject();
    line.level = ui::Label(row, "", 38, Anchors::At({0.12f, 0.5f}, {200, 70}), Palette::Ink, true);
    line.level->bestFit = true;
    line.place =
        ui::Label(row, "", 40, Anchors::At({0.36f, 0.5f}, {160, 70}), Palette::Primary, true);
    line.time = ui::Label(row, "", 40, Anchors::At({0.62f, 0.5f}, {200, 70}), Palette::Ink);
    // The button remembers its row number, not a file: the file is looked up at the press, so it
    // is the one from the latest fill.
    Ref<RecordScreen> owner(screen);
    Button* watch = ui::MakeButton(
        row, "",
        [owner, i] {
          if (owner) owner->Watch(i);
        },
        Anchors::At({0.87f, 0.5f}, {180, 78}), Palette::Go);
    watch->gameObject().SetName("WatchButton");
    if (Text* word = watch->GetComponentInChildren<Text>()) {
      word->bestFit = true;
      Worded(word, ReplayWordId::Watch);
    }
    line.watch = &watch->gameObject();
    // Fill and Watch both address rows by this position, so the push order must match the i
    // captured above.
    screen->rows.push_back(line);
  }
  // The object to show and hide is the card's parent. Switching it on enables the card inside it,
  // which runs RecordScreen::OnEnable and refreshes the figures.
  GameObject* dim =
      card->transform().parent() ? &card->transform().parent()->gameObject() : nullptr;
  menu.recordMenu = dim;
  if (dim) dim->SetActive(false);
}

}  // namespace sprint
