#pragma once
// Writes RGBA pixels (rows from the top) to a PNG file.
#include <cstdint>
#include <string>
#include <vector>

namespace sprint {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace sprint
