/*
 * Checks that opening a file as a mapping gives exactly its bytes and size, and that a path with
 * nothing to map gives a result that tests false.
 */
#include "platform/save/MappedFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace sprint {
namespace {

TEST(MappedFileTest, GivesTheFileBytesOrNothing) {
  const auto folder = std::filesystem::temp_directory_path() / "sprint-mapped-file-test";
  std::filesystem::create_directories(folder);
  // The explicit length of 10 keeps the embedded zero byte; without it the string would end at
  // "font".
  const std::string text("font\0bytes", 10);
  std::ofstream(folder / "a.bin", std::ios::binary) << text;
  std::ofstream(folder / "empty.bin", std::ios::binary).flush();

  auto file = MappedFile::Open((folder / "a.bin").string());
  ASSERT_TRUE(file);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(file->data()), file->size()), text);
  // Nothing to map: no file, an empty one, a folder.
  for (const char* name : {"missing.bin", "empty.bin", ""})
    EXPECT_FALSE(MappedFile::Open((folder / name).string())) << name;
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sprint
