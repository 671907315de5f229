#pragma once
// The ids of every text the game shows, as the translation files (resources/Languages) name
// them. Code that asks for a text by number or by an enum looks its name up here, so a word's id
// is written in one place; --validate-content checks the English file against this list.
#include <array>
#include <string_view>
#include <vector>

namespace sprint {

// The string table's numbered ids (labels and code ask for these by number): index = number.
// Numbers 16 to 20 are unused and have no text.
inline constexpr std::array<std::string_view, 52> kNumberedTextIds = {
    "start",                   // 0
    "privacy_policy",          // 1
    "player",                  // 2
    "level",                   // 3
    "hold_to_run",             // 4
    "hold_to_stop",            // 5
    "restart",                 // 6
    "retry",                   // 7
    "next",                    // 8
    "victory",                 // 9
    "win",                     // 10
    "over",                    // 11
    "need_place",              // 12: a number follows
    "green_light",             // 13
    "red_light",               // 14
    "you_moved",               // 15
    "",                        // 16
    "",                        // 17
    "",                        // 18
    "",                        // 19
    "",                        // 20
    "skip_level",              // 21
    "continue",                // 22
    "move_sideways",           // 23
    "daily_gift",              // 24
    "day",                     // 25
    "next_reward_in",          // 26
    "ready",                   // 27
    "wheel_title",             // 28
    "spin",                    // 29
    "claim",                   // 30
    "spin_again_in",           // 31
    "spin_now",                // 32
    "spin_the_wheel",          // 33
    "you_win",                 // 34
    "new_skin",                // 35
    "close",                   // 36
    "use",                     // 37
    "tagline",                 // 38
    "missions",                // 39
    "mission_hit_obstacle",    // 40
    "mission_seen_red_light",  // 41
    "mission_win",             // 42
    "mission_finish",          // 43
    "mission_play",            // 44
    "mission_push_side",       // 45
    "mission_pushed_back",     // 46
    "skins",                   // 47
    "mission_coins",           // 48
    "music",                   // 49
    "effects",                 // 50
    "watch_whole_video",       // 51
};

// The name of a file's language in its own words (the settings' language list).
inline constexpr std::string_view kLanguageNameId = "language_name";
// "DAY 3" on a daily gift's tile: {n} stands for the day's number.
inline constexpr std::string_view kDayLabelId = "day_label";

// Words asked for by an enum, in the enum's order (each enum's file checks the count).
inline constexpr std::array<std::string_view, 7> kRaceWordIds = {
    "race.tap_to_run_hint", "race.skip",  "race.coins_taken", "race.place_bonus",
    "race.welcome_bonus",   "race.close", "race.replay_band",
};
inline constexpr std::array<std::string_view, 12> kMenuWordIds = {
    "menu.settings", "menu.screen_shake", "menu.volume", "menu.tap_to_run",
    "menu.language", "menu.creative",     "menu.paused", "menu.resume",
    "menu.menu",     "menu.on",           "menu.off",    "menu.rivals_finished",
};
inline constexpr std::array<std::string_view, 13> kReplayWordIds = {
    "replay.tap_to_skip",  "replay.title",      "record.title",      "record.races_run",
    "record.wins",         "record.places",     "record.by_watcher", "record.by_obstacle",
    "record.level",        "record.best_place", "record.best_time",  "record.watch",
    "record.no_races_yet",
};
// What knocked the racer out, in the order of KnockoutCause, then the banner's line above it.
inline constexpr std::array<std::string_view, 18> kKnockoutWordIds = {
    "knockout.obstacle",      "knockout.hammer",         "knockout.falling_rock",
    "knockout.fire",          "knockout.bomb",           "knockout.cannonball",
    "knockout.rolling_trunk", "knockout.dice",           "knockout.beach_ball",
    "knockout.wrecking_ball", "knockout.boxing_glove",   "knockout.spinner",
    "knockout.moving_block",  "knockout.flying_pyramid", "knockout.water_jet",
    "knockout.wind",          "knockout.fall",           "knockout.title",
};

// Every id above: the texts the English file must have, and the only ones a file may have.
std::vector<std::string_view> GameTextIds();

}  // namespace sprint
