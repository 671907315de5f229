/*
 * Checks that preferences survive from one engine to the next through an SQLite file, and what
 * happens when that file is damaged, locked, full, unreachable or of another shape. Each test has
 * its own folder, and each engine built on the fixture's configuration opens the store there, so a
 * second engine plays the part of the next run. Raw SQLite connections prepare or inspect the file
 * behind the engine's back. The static preference calls carry no engine, so they are made while
 * the engine under test is alive.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "TestEngine.h"
#include "platform/save/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace sprint {
namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep test processes running side by side out of each other's
    // folder; SetUp also empties what an earlier run with the same id left.
    dir = fs::temp_directory_path() /
          ("prefs-test-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Reads dir, so it is valid only after SetUp has run.
  EngineConfig Config() {
    EngineConfig c = test::QuietConfig();
    c.usePrefsFile = true;
    c.dataDir = dir.string();
    return c;
  }
  fs::path store() const { return dir / "prefs.sqlite3"; }
  // Files next to the store whose names say they were moved aside.
  size_t MovedAsideCount() const {
    size_t n = 0;
    for (const auto& entry : fs::directory_iterator(dir))
      n += entry.path().filename().string().find(".damaged-") != std::string::npos;
    return n;
  }
  fs::path dir;
};

// A second connection to the store, as another program (or a hand edit) would hold.
class OtherProgram {
 public:
  explicit OtherProgram(const fs::path& file) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
  }
  ~OtherProgram() { sqlite3_close(db_); }
  void Run(const std::string& sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "") << " in " << sql;
    // sqlite3_free accepts null, so the successful path needs no check.
    sqlite3_free(error);
  }

 private:
  sqlite3* db_ = nullptr;
};

// The value column has no declared type, so SQLite keeps each value in the form it was given. A
// TEXT primary key also admits NULL, which lets a test insert a row without a usable key.
constexpr const char* kPrefsTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);";

TEST_F(PlayerPrefsTest, SavedValuesSurviveAKilledProcessAndUnsavedOnesDoNot) {
  // The child ends with SIGKILL, so no destructor or shutdown can save on its behalf: only what
  // Save wrote is there for the parent. The signal also keeps the child from returning into the
  // test runner.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Engine engine(Config());
    PlayerPrefs::SetInt("Coins", 120);
    PlayerPrefs::SetString("Name", "Zoë");
    PlayerPrefs::SetInt("Doomed", 1);
    PlayerPrefs::DeleteKey("Doomed");
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("Coins", 999);  // never saved
    PlayerPrefs::SetInt("Level", 5);
    ::kill(::getpid(), SIGKILL);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Makes sure the child died by the signal; a normal exit could have run cleanup and proved
  // nothing.
  ASSERT_TRUE(WIFSIGNALED(status));

  Engine engine(Config());
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 120);
  EXPECT_EQ(PlayerPrefs::GetString("Name", "Player"), "Zoë");
  EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
  EXPECT_FALSE(PlayerPrefs::HasKey("Doomed"));
  EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 1);
}

TEST_F(PlayerPrefsTest, QuitSavesAndTypesKeepTheirDefaults) {
  {
    Engine engine(Config());
    PlayerPrefs::SetInt("Level", 3);
    PlayerPrefs::SetString("LastSpinTime", "5248");
    PlayerPrefs::SetFloat("Volume", 0.5f);
    // No Save before this: shutting down has to write the values itself.
    engine.Shutdown();
  }
  Engine engine(Config());
  EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 3);
  EXPECT_EQ(PlayerPrefs::GetString("LastSpinTime"), "5248");
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("LastSpinTime", -1), -1);  // a string key read as int: the default
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
  EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
}

TEST_F(PlayerPrefsTest, CorruptFileIsMovedAsideToANameOfItsOwnAndDefaultsAreRead) {
  // Both within the same second: the second backup must not replace the first.
  const char* contents[] = {"this is not a database at all, just text", ""};
  std::set<std::string> backups;
  for (const char* text : contents) {
    // The filler keeps the file from having zero length, which SQLite would accept as a new, empty
    // database.
    std::ofstream(store()) << text << std::string(4096, '\x7f');
    Engine engine(Config());
    EXPECT_EQ(PlayerPrefs::GetInt("Coins", 0), 0);
    EXPECT_EQ(engine.log().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(engine.log().Contains("moved aside"));
    EXPECT_FALSE(engine.prefs().movedAsidePath().empty());
    EXPECT_TRUE(fs::exists(engine.prefs().movedAsidePath()));
    // A set, so two rounds that used the same backup name would leave one entry and fail the size
    // check below.
    backups.insert(engine.prefs().movedAsidePath());
    PlayerPrefs::SetInt("Coins", 4);
    EXPECT_TRUE(PlayerPrefs::Save());
    // Takes away the good store this round has just saved, so the next round starts from a damaged
    // file again.
    fs::remove(store());
  }
  EXPECT_EQ(backups.size(), 2u);
  EXPECT_EQ(MovedAsideCount(), 2u);
}

TEST_F(PlayerPrefsTest, EntriesThatCannotBeUsedAreSkippedWithOneLineAndTheFileIsKept) {
  {
    OtherProgram edit(store());
    // Four of the seven rows are unusable: the NULL key, the fraction 7.9, the unknown kind 9, and
    // 4294967301, which is 2^32 + 5 and would turn into 5 if cut to 32 bits. The text '7' still
    // reads as an int, and the number 5248 as a string.
    edit.Run(std::string(kPrefsTable) +
             "INSERT INTO prefs VALUES (NULL, 0, 1), ('Level', 0, '7'), ('Coins', 0, 7.9),"
             " ('Model', 0, 4294967301), ('Name', 2, 'ZoÃ«'), ('Odd', 9, 1),"
             " ('LastSpinTime', 2, 5248);");
  }
  {
    Engine engine(Config());
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 7);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "ZoÃ«");
    EXPECT_EQ(PlayerPrefs::GetString("LastSpinTime"), "5248");
    for (const char* unusable : {"Coins", "Model", "Odd"})
      EXPECT_FALSE(PlayerPrefs::HasKey(unusable));
    // One warning sums up all four rows.
    EXPECT_EQ(engine.log().Count(LogLevel::Warning), 1u);
    EXPECT_EQ(engine.log().Count(LogLevel::Error), 0u);
    EXPECT_TRUE(engine.log().Contains("4 saved entries cannot be used"));
    EXPECT_TRUE(engine.prefs().savesToDisk());
    EXPECT_EQ(MovedAsideCount(), 0u);
    // Writes over a key whose stored row was unusable; the next engine has to read 5.
    PlayerPrefs::SetInt("Coins", 5);
    EXPECT_TRUE(PlayerPrefs::Save());
  }
  Engine engine(Config());
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 5);
  EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 7);
}

TEST_F(PlayerPrefsTest, AStoreInUseElsewhereIsLeftAloneAndThisRunDoesNotSave) {
  {
    Engine engine(Config());
    PlayerPrefs::SetInt("Level", 7);
    PlayerPrefs::Save();
  }
  OtherProgram other(store());
  // An exclusive transaction keeps other connections from reading or writing until the COMMIT
  // further down.
  other.Run("BEGIN EXCLUSIVE");
  // Uses the plain configuration so that the test can open the store itself and see the result of
  // Open.
  Engine engine(test::QuietConfig());
  EXPECT_FALSE(engine.prefs().Open(store().string(), 50));
  EXPECT_FALSE(engine.prefs().savesToDisk());
  // The saved 7 cannot be read, so the caller's default comes back.
  EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 1);
  EXPECT_EQ(engine.log().Count(LogLevel::Error), 1u);
  EXPECT_TRUE(engine.log().Contains("in use by another program"));
  EXPECT_TRUE(engine.log().Contains("progress will not be kept"));
  PlayerPrefs::SetInt("Level", 2);
  EXPECT_FALSE(PlayerPrefs::Save());
  // The other program's commit lands in the store itself, which nobody moved.
  other.Run("UPDATE prefs SET value = 9 WHERE key = 'Level'; COMMIT");
  EXPECT_EQ(MovedAsideCount(), 0u);
  PlayerPrefsStore again;
  EXPECT_TRUE(again.Open(store().string(), 50));
  // 9 is the other program's value; the 2 set in this run stayed in memory and did not overwrite
  // it.
  EXPECT_EQ(again.GetInt("Level", 1), 9);
}

TEST_F(PlayerPrefsTest, AStoreOrFolderThatCannotBeOpenedIsLeftAlone) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    const char* line;
  };
  const Case cases[] = {
      {"the store is a folder", [&] { fs::create_directories(store() / "inside"); },
       "cannot be read"},
      {"the data folder is a file",
       [&] {
         fs::remove_all(dir);
         std::ofstream(dir) << "not a folder";
       },
       "cannot be used"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case may have left a folder or a plain file here; remove_all clears either.
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.prepare();
    Engine engine(Config());
    EXPECT_FALSE(engine.prefs().savesToDisk());
    EXPECT_EQ(engine.log().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(engine.log().Contains(c.line));
    EXPECT_TRUE(engine.log().Contains("progress will not be kept"));
    EXPECT_FALSE(engine.log().Contains("moved aside"));
    PlayerPrefs::SetInt("Coins", 3);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 3);
  }
  // The last case left a plain file at this path, and the engine must not have replaced it. This
  // check relies on that case staying last in the table.
  EXPECT_TRUE(fs::is_regular_file(dir));
  fs::remove(dir);
}

TEST_F(PlayerPrefsTest, UnwritableFolderReportsFailureInsteadOfSuccess) {
  EngineConfig c = Config();
  // /proc is made by the kernel and refuses new folders even to root, so the failure does not
  // depend on who runs the test.
  c.dataDir = "/proc/spotlight-no-such-place";
  Engine engine(c);
  PlayerPrefs::SetInt("Coins", 3);
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 3);  // still in memory, nothing lost this run
  EXPECT_GE(engine.log().Count(LogLevel::Error), 1u);
}

// A full disk (here SQLite's own ceiling on the file's pages): the real reason is said once, the
// writes stay pending, and the save that works once there is room again writes them all.
TEST_F(PlayerPrefsTest, AFullDiskSaysWhyOnceAndKeepsTheWritesPending) {
  Engine engine(Config());
  PlayerPrefs::SetInt("Coins", 1);
  // Saving once before the ceiling is set gives the later failures a working store to start from.
  ASSERT_TRUE(PlayerPrefs::Save());
  ASSERT_TRUE(engine.prefs().LimitFilePages(1));
  for (int attempt = 0; attempt < 3; ++attempt) {
    PlayerPrefs::SetString("Name" + std::to_string(attempt), std::string(8000, 'x'));
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(engine.prefs().lastSaveFailed());
  }
  EXPECT_EQ(engine.log().Count(LogLevel::Error), 1u);
  EXPECT_TRUE(engine.log().Contains("disk is full"));
  // "not an error" is SQLite's message for a success code. Finding it would mean the reason was
  // read after another call had reset it.
  EXPECT_FALSE(engine.log().Contains("not an error"));
  EXPECT_TRUE(engine.prefs().hasPendingWrites());
  ASSERT_TRUE(engine.prefs().LimitFilePages(100000));
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_FALSE(engine.prefs().lastSaveFailed());
  PlayerPrefsStore reopened;
  ASSERT_TRUE(reopened.Open(store().string()));
  // Name2 came from the last failed attempt; finding it whole shows the pending writes reached the
  // file.
  EXPECT_EQ(reopened.GetString("Name2").size(), 8000u);
}

// Tables another program made in another shape are changed to the game's once, keeping every
// value (the last row of a duplicated key wins, as it reads); saves then replace rows.
TEST_F(PlayerPrefsTest, ATableOfAnotherShapeIsChangedToTheGamesOnce) {
  const std::pair<const char*, const char*> tables[] = {
      {"no primary key", "CREATE TABLE prefs (key TEXT, kind INTEGER, value);"},
      {"strict, integer values",
       "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value INTEGER) STRICT;"},
      {"text values", "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER, value TEXT);"},
  };
  for (const auto& [what, table] : tables) {
    SCOPED_TRACE(what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
      OtherProgram other(store());
      other.Run(std::string(table) + "INSERT INTO prefs VALUES ('Coins', 0, 5), ('Level', 0, 9);");
      // Only this table accepts a second row for the same key; a primary key would refuse it.
      if (std::string(what) == "no primary key")
        other.Run("INSERT INTO prefs VALUES ('Coins', 0, 6)");
    }
    // The first run changes the table, warns once and reads the original value: 6 where the key
    // was doubled, otherwise 5. The second finds the new shape, gives no warning and reads the 11
    // saved by the first.
    for (int run = 0; run < 2; ++run) {
      Engine engine(Config());
      EXPECT_TRUE(engine.prefs().savesToDisk());
      EXPECT_EQ(PlayerPrefs::GetInt("Level"), 9);
      EXPECT_EQ(PlayerPrefs::GetInt("Coins"),
                run == 0 ? (std::string(what) == "no primary key" ? 6 : 5) : 11);
      EXPECT_EQ(engine.log().Count(LogLevel::Warning), run == 0 ? 1u : 0u);
      EXPECT_EQ(engine.log().Count(LogLevel::Error), 0u);
      PlayerPrefs::SetInt("Coins", 11);
      // A strict integer column would refuse this text, so the save succeeds only if the table was
      // really changed.
      PlayerPrefs::SetString("Name", "Ann");
      EXPECT_TRUE(PlayerPrefs::Save());
      EXPECT_TRUE(PlayerPrefs::Save());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM prefs WHERE key = 'Coins'", -1, &count, nullptr);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    // One row after several saves: they replaced the row instead of adding another.
    EXPECT_EQ(sqlite3_column_int(count, 0), 1);
    sqlite3_finalize(count);
    sqlite3_close(db);
  }
}

}  // namespace
}  // namespace sprint
