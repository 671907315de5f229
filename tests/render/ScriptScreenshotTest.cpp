#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace sprint {
namespace {

namespace fs = std::filesystem;

// A headless script's screenshot is the frame after the last step: here the menu, whose green
// Start button sits in the middle of the screen.
TEST(ScriptScreenshotTest, HeadlessScriptWritesTheFrameItIsAt) {
  fs::path dir =
      fs::temp_directory_path() / ("spotlight-script-shot-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path png = dir / "menu.png";
  std::ofstream(dir / "shot.script") << "wait-for PlayButton\nscreenshot " << png.string() << "\n";
  std::string cmd = "SDL_VIDEODRIVER=offscreen " + std::string(SPOTLIGHT_GAME_EXE) +
                    " --headless --data-dir " + dir.string() + " --script " +
                    (dir / "shot.script").string() + " >/dev/null 2>&1";
  ASSERT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 0);
  int w = 0, h = 0, channels = 0;
  stbi_uc* pixels = stbi_load(png.string().c_str(), &w, &h, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(w, 540);
  EXPECT_EQ(h, 960);
  // Inside the button, left of its white label.
  const stbi_uc* button = pixels + (static_cast<size_t>(h / 2) * w + 125) * 4;
  EXPECT_GT(button[1], button[0] + 40) << "green";
  EXPECT_GT(button[1], button[2] + 40) << "green";
  stbi_image_free(pixels);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sprint
