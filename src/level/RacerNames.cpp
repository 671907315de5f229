/*
 * Holds a fixed table of display names and hands out read-only access to it. The table is built
 * inside the accessor on its first call and shared by later calls, so there is no setup step and
 * no copy per caller.
 */
#include "level/RacerNames.h"

namespace sprint {

// The caller gets a reference to the shared table, not a copy, so it must not be freed. The
// entries point at string literals, which live as long as the program.
const std::vector<const char*>& RacerNames() {
  // A function-local static is initialised once, even when several threads make the first call
  // together. Position matters: "Nova" sits at index 24, and a name inserted before it would move
  // it and its followers by one. "Mia" stands at indexes 0 and 212, so equal names do not mean
  // equal indexes. Length in bytes differs from length in letters: in UTF-8, "Саша" is four
  // letters but eight bytes.
  static const std::vector<const char*> names = {
      "Mia",     "Leo",      "Zoe",      "Kai",      "Nina",    "Omar",    "Lila",      "Theo",
      "Ruby",    "Finn",     "Ivy",      "Max",      "Sora",    "Yuki",    "Ana",       "Luca",
      "Emma",    "Noah",     "Aiko",     "Jin",      "Sasha",   "Dima",    "Olga",      "Pablo",
      "Nova",    "Bolt",     "Zippy",    "Pixel",    "Turbo",   "Ghost",   "Ninja",     "Sneaky",
      "Ming",    "Hana",     "Minho",    "Jisoo",    "Ravi",    "Elif",    "Tariq",     "Chloe",
      "Liam",    "Olivia",   "Ethan",    "Ava",      "Lucas",   "Sofia",   "Mateo",     "Isla",
      "Hugo",    "Alice",    "Jules",    "Lea",      "Louis",   "Manon",   "Felix",     "Clara",
      "Jonas",   "Lena",     "Paul",     "Mila",     "Marco",   "Giulia",  "Diego",     "Lucia",
      "Pedro",   "Ines",     "Rafael",   "Beatriz",  "Tomas",   "Carmen",  "Sven",      "Freya",
      "Lars",    "Astrid",   "Anouk",    "Daan",     "Milan",   "Zara",    "Amir",      "Layla",
      "Yusuf",   "Aylin",    "Kofi",     "Amara",    "Tendai",  "Zuri",    "Arjun",     "Priya",
      "Rohan",   "Meera",    "Hiro",     "Kenji",    "Rin",     "Akira",   "Haruto",    "Mei",
      "Wei",     "Lan",      "Jun",      "Bao",      "Tiago",   "Rosa",    "Nico",      "Vera",
      "Igor",    "Katya",    "Boris",    "Ilya",     "Kira",    "Yana",    "Dasha",     "Vlad",
      "Misha",   "Pasha",    "Toma",     "Lev",      "Mira",    "Ada",     "Iris",      "Juno",
      "Speedy",  "Dash",     "Zoom",     "Rocket",   "Flash",   "Comet",   "Blaze",     "Storm",
      "Shadow",  "Ace",      "Champ",    "Sprint",   "Jumpy",   "Wiggle",  "Noodle",    "Pickle",
      "Biscuit", "Muffin",   "Waffle",   "Taco",     "Mochi",   "Bubbles", "Sparky",    "Sunny",
      "Lucky",   "Cookie",   "Peanut",   "Pebble",   "Ziggy",   "Bingo",   "xXSpeedXx", "Pro_Gamer",
      "NoScope", "Lag_King", "GG_EZ",    "Tryhard",  "AFK_Bob", "Noob42",  "L33t",      "Sn1per",
      "Dr_Run",  "RunRun",   "Quick_Q",  "Tiptoe",   "Freeze",  "Statue",  "Hush",      "Silent_S",
      "StopGo",  "GreenGo",  "Redlight", "Tortoise", "Hare",    "Fox",     "Wolf",      "Bear",
      "Panda",   "Koala",    "Otter",    "Lynx",     "Саша",    "Дима",    "Маша",      "Катя",
      "Ваня",    "Лёша",     "Оля",      "Петя",     "Настя",   "Миша",    "Юки",       "ハルト",
      "さくら",  "ゆうと",   "陽菜",     "蓮",       "たける",  "ひかり",  "小明",      "李华",
      "王芳",    "张伟",     "小龙",     "美玲",     "志强",    "민준",    "서연",      "지우",
      "하준",    "수아",     "도윤",     "지호",     "Mia",     "Zed",     "Kit",       "Oz",
      "Bo",      "Vi",       "Al",       "Eve",      "Max2",
  };
  // The vector is const, so callers can index and iterate but not reorder or extend it for others.
  return names;
}

}  // namespace sprint
