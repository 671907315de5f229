/*
 * Renders the icon afresh for each size and writes it as a PNG into that size's own folder,
 * stopping at the first failure with the sizes before it left on disk.
 */
#include "app/IconExport.h"

#include <filesystem>
#include <vector>

#include "content/menu/GameIcon.h"
#include "platform/sdl/PngFile.h"

namespace sprint {

namespace {
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
}

bool ExportGameIcons(const std::string& folder, std::string& error) {
  namespace fs = std::filesystem;
  for (int size : kSizes) {
    std::string name = std::to_string(size) + "x" + std::to_string(size);
    fs::path dir = fs::path(folder) / "hicolor" / name / "apps";
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
      error = "cannot make " + dir.string() + ": " + ec.message();
      return false;
    }
    TexturePtr icon = RenderGameIcon(size);
    // Four bytes a pixel: size 16 copies 16 * 16 * 4 = 1024 bytes.
    std::vector<uint8_t> rgba(icon->data(), icon->data() + size * size * 4);
    std::string file = (dir / "spotlight-sprint.png").string();
    if (!WritePng(file, size, size, rgba)) {
      error = "cannot write " + file;
      return false;
    }
  }
  return true;
}

}  // namespace sprint
