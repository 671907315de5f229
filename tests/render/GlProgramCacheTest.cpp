// Shader programs kept as the driver's binaries: a later build links from the stored file, and a
// damaged or foreign file only costs a compile.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/sdl/GlProgram.h"
#include "platform/sdl/GlProgramCache.h"
#include "platform/sdl/GlShaders.h"

namespace sprint::test {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty cache folder and a live GL context, which both building and loading
// need.
class GlProgramCacheTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // The process id keeps test programs running at once apart; the removal clears what an earlier
    // run may have left under the same id.
    folder = (fs::temp_directory_path() / ("program-cache-" + std::to_string(getpid()))).string();
    fs::remove_all(folder);
    cache = GlProgramCache(folder, "driver A");
    if (!cache.enabled()) GTEST_SKIP() << "the GL driver offers no program binaries here";
  }
  void TearDown() override {
    fs::remove_all(folder);
    RenderFixture::TearDown();
  }
  // Throws if the folder doesn't exist, so call it only after a build has stored something.
  std::vector<fs::path> Files() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    return files;
  }
  // Tries the stored binary alone, with no compile to fall back on, so true means that the file
  // itself was accepted.
  bool LoadsInto(const GlProgramCache& from, const glsl::StageSources& sources) {
    GLuint program = glCreateProgram();
    bool loaded = from.Load(program, sources.vertex, sources.fragment);
    glDeleteProgram(program);
    return loaded;
  }

  const glsl::StageSources ui = glsl::Stages(glsl::kUi);
  std::string folder;
  GlProgramCache cache;
  std::string error;
};

TEST_F(GlProgramCacheTest, ABuiltProgramIsStoredAndLinksFromItsBinaryLater) {
  GlProgram first;
  ASSERT_TRUE(first.Build(ui, error, &cache)) << error;
  ASSERT_EQ(Files().size(), 1u);
  EXPECT_EQ(Files()[0].extension(), ".bin") << "no half-written file is left beside it";
  EXPECT_TRUE(LoadsInto(cache, ui));

  GlProgram second;  // as on the next start
  // Build would also succeed by compiling, so the LoadsInto check above is what shows that the
  // file is usable.
  ASSERT_TRUE(second.Build(ui, error, &cache)) << error;
  EXPECT_GE(second.Location("uTexture"), 0) << "the loaded program has the compiled one's uniforms";
}

TEST_F(GlProgramCacheTest, OtherSourcesOrAnotherDriverFindNothing) {
  GlProgram program;
  ASSERT_TRUE(program.Build(ui, error, &cache)) << error;
  EXPECT_FALSE(LoadsInto(cache, glsl::Stages(glsl::kSky)));
  // Same folder and same sources: the stored file is there, and only the driver's name makes it a
  // miss.
  EXPECT_FALSE(LoadsInto(GlProgramCache(folder, "driver B"), ui));
}

TEST_F(GlProgramCacheTest, ADamagedFileIsCompiledAroundAndReplaced) {
  const std::vector<std::string> damage = {"cut short", "bytes changed", "empty"};
  for (const std::string& how : damage) {
    SCOPED_TRACE(how);
    // Each round starts empty, so the build stores a fresh file and Files() holds just that one.
    fs::remove_all(folder);
    GlProgram original;
    ASSERT_TRUE(original.Build(ui, error, &cache)) << error;
    const fs::path file = Files().at(0);
    std::vector<char> bytes;
    {
      std::ifstream in(file, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (how == "cut short") bytes.resize(bytes.size() / 2);
    // Changes every 61st byte from offset 16 on; the length and the first 16 bytes stay as they
    // were.
    if (how == "bytes changed")
      for (size_t i = 16; i < bytes.size(); i += 61) bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
    if (how == "empty") bytes.clear();
    // The temporary stream closes at the end of this statement, so the damage is on disk before
    // the next load.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    // Checked before the rebuild, which replaces the damaged file.
    EXPECT_FALSE(LoadsInto(cache, ui));
    GlProgram rebuilt;
    ASSERT_TRUE(rebuilt.Build(ui, error, &cache)) << error;
    EXPECT_TRUE(LoadsInto(cache, ui)) << "stored anew";
  }
}

TEST_F(GlProgramCacheTest, WithoutAFolderNothingIsStored) {
  GlProgramCache none;
  EXPECT_FALSE(none.enabled());
  GlProgram program;
  ASSERT_TRUE(program.Build(ui, error, &none)) << error;
  // Holds whether the folder is missing or merely empty.
  EXPECT_FALSE(fs::exists(folder) && !fs::is_empty(folder));
}

}  // namespace
}  // namespace sprint::test
