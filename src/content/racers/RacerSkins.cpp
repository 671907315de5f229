/*
 * Holds the racer looks as one constant table, built on the first call and shared by every caller
 * afterwards. A skin's id is simply its row: the templates index the table with it and the test
 * scene picks its AI racers by it. Inserting, removing or reordering rows therefore changes which
 * look an existing id means, while a row added at the end leaves the other ids alone.
 */
#include "content/racers/RacerSkins.h"

namespace sprint {

namespace {
// Shortens the table rows below; each value is written as 0xRRGGBB.
Color Hex(uint32_t rgb) {
  return Color::Hex(rgb);
}
}  // namespace

// Returns a reference to the same list on every call, so a caller may hold on to a row, as the
// racer builder does, instead of copying it.
const std::vector<RacerSkin>& RacerSkins() {
  // Initialised once, on first use, so callers need not care about the order in which the
  // program's globals are set up. Rows are filled by position in the order of RacerSkin's members:
  // shirt, trousers, skin tone, shoes, then the accessory with its colour and trim. Two swapped
  // colours still compile and only show on the model. Counting from 0, row 3 is Tabby and row 11
  // is Skater.
  static const std::vector<RacerSkin> skins = {
      {"Sprinter", Hex(0xe63946), Hex(0x1d3557), Hex(0xf1c27d), Hex(0xffffff), Accessory::Cap,
       Hex(0xe63946), Hex(0xffffff)},
      {"Gentleman", Hex(0x6a4c93), Hex(0x2b2d42), Hex(0xe0ac69), Hex(0x111111), Accessory::TopHat,
       Hex(0x161616), Hex(0xd62828)},
      {"Imp", Hex(0x9d0208), Hex(0x370617), Hex(0xffb4a2), Hex(0x222222), Accessory::Horns,
       Hex(0x2b2b2b), Hex(0x2b2b2b)},
      {"Tabby", Hex(0xf48c06), Hex(0xffffff), Hex(0xffd6a5), Hex(0x7f4f24), Accessory::CatEars,
       Hex(0xf48c06), Hex(0xffc8dd)},
      {"Hiker", Hex(0x2d6a4f), Hex(0x7f5539), Hex(0xc68642), Hex(0x3e2c23), Accessory::Backpack,
       Hex(0xffb703), Hex(0x6c584c)},
      {"Tennis", Hex(0xffffff), Hex(0x48cae4), Hex(0x8d5524), Hex(0x48cae4), Accessory::Visor,
       Hex(0x00b4d8), Hex(0xffffff)},
      {"Punk", Hex(0x222222), Hex(0x495057), Hex(0xfce5cd), Hex(0xff006e), Accessory::Mohawk,
       Hex(0xff006e), Hex(0xff006e)},
      {"Martian", Hex(0x8338ec), Hex(0x3a0ca3), Hex(0x9ef01a), Hex(0x3a0ca3), Accessory::Antenna,
       Hex(0x70e000), Hex(0xffea00)},
      {"Party", Hex(0xffd60a), Hex(0x003566), Hex(0xf1c27d), Hex(0xffffff), Accessory::PartyHat,
       Hex(0x3a86ff), Hex(0xff006e)},
      {"Bunny", Hex(0xffafcc), Hex(0xffffff), Hex(0xffe5d9), Hex(0xffafcc), Accessory::BunnyEars,
       Hex(0xffffff), Hex(0xffafcc)},
      {"Angel", Hex(0xf8f9fa), Hex(0xadb5bd), Hex(0xe0ac69), Hex(0xffffff), Accessory::Halo,
       Hex(0xffd60a), Hex(0xffd60a)},
      {"Skater", Hex(0x06d6a0), Hex(0x073b4c), Hex(0xc68642), Hex(0xffffff), Accessory::Beanie,
       Hex(0x118ab2), Hex(0xffffff)},
      {"Viking", Hex(0x774936), Hex(0x432818), Hex(0xffcdb2), Hex(0x3e2723),
       Accessory::VikingHelmet, Hex(0x9aa5b1), Hex(0xfff1d0)},
      {"Sweetie", Hex(0xfff3b0), Hex(0xe09f3e), Hex(0x8d5524), Hex(0x9e2a2b), Accessory::Bow,
       Hex(0xff4d6d), Hex(0xff4d6d)},
      {"Pirate", Hex(0xd00000), Hex(0x1d3557), Hex(0xe0ac69), Hex(0x222222), Accessory::PirateHat,
       Hex(0x1b1b1b), Hex(0xffd60a)},
      {"Chef", Hex(0xf8f9fa), Hex(0x343a40), Hex(0xf1c27d), Hex(0x111111), Accessory::ChefHat,
       Hex(0xffffff), Hex(0xdee2e6)},
      {"Cowboy", Hex(0xbc6c25), Hex(0x3a5a8c), Hex(0xc68642), Hex(0x6f4518), Accessory::CowboyHat,
       Hex(0x7f4f24), Hex(0x2b2b2b)},
      {"DJ", Hex(0xff7b00), Hex(0x212529), Hex(0x8d5524), Hex(0xffffff), Accessory::Headphones,
       Hex(0x212529), Hex(0x4cc9f0)},
      {"Wizard", Hex(0x3f37c9), Hex(0x240046), Hex(0xffdbac), Hex(0x240046), Accessory::WizardHat,
       Hex(0x3f37c9), Hex(0xffd60a)},
      {"Knight", Hex(0xadb5bd), Hex(0x495057), Hex(0xf1c27d), Hex(0x343a40),
       Accessory::KnightHelmet, Hex(0xced4da), Hex(0xd00000)},
      {"Flyer", Hex(0x4361ee), Hex(0xf77f00), Hex(0xffcdb2), Hex(0xd62828), Accessory::PropellerCap,
       Hex(0xd62828), Hex(0xffd60a)},
      {"Star", Hex(0xf72585), Hex(0xffffff), Hex(0xc68642), Hex(0xf72585), Accessory::Sunglasses,
       Hex(0x111111), Hex(0x3d2b1f)},
      {"Bear", Hex(0x8b5e34), Hex(0x6f4518), Hex(0xd4a373), Hex(0x3e2723), Accessory::BearEars,
       Hex(0x8b5e34), Hex(0xf5deb3)},
      {"Unicorn", Hex(0xcdb4db), Hex(0xffc8dd), Hex(0xfff0f5), Hex(0xbde0fe),
       Accessory::UnicornHorn, Hex(0xfff3b0), Hex(0xff70a6)},
      {"Ninja", Hex(0x14213d), Hex(0x14213d), Hex(0xe0ac69), Hex(0x000000), Accessory::NinjaBand,
       Hex(0xd90429), Hex(0xadb5bd)},
      {"Scholar", Hex(0x6a040f), Hex(0x212529), Hex(0x8d5524), Hex(0x212529),
       Accessory::GraduationCap, Hex(0x111111), Hex(0xffc300)},
  };
  return skins;
}

}  // namespace sprint
