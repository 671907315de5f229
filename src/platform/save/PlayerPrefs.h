#pragma once
// The persistent key-value store of the player's profile and settings, over SQLite.
// Reads and writes work on memory; Save commits every pending write in one transaction (the
// engine also saves at quit), so a crash never leaves half a save. Only a file that SQLite finds
// damaged is moved aside (to a name of its own) and replaced by a fresh store. A file that is in
// use by another program past the busy timeout, or that cannot be opened or written, is left as
// it is: the run goes on with what could be read (or the defaults) and says once that progress
// will not be kept. Entries that cannot be used are skipped with one line.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/save/PlayerPrefsValue.h"

struct sqlite3;

namespace sprint {

class PlayerPrefsStore {
 public:
  using Value = PrefsValue;
  // How long an open or a save waits for another program that holds the file.
  static constexpr int kBusyTimeoutMs = 2000;

  PlayerPrefsStore() = default;
  ~PlayerPrefsStore();
  PlayerPrefsStore(const PlayerPrefsStore&) = delete;
  PlayerPrefsStore& operator=(const PlayerPrefsStore&) = delete;

  // Opens (or creates) the store file and reads it whole. True when the file was read and
  // saves will reach it.
  bool Open(const std::string& path, int busyTimeoutMs = kBusyTimeoutMs);
  const std::string& path() const { return path_; }
  // Where a damaged file was moved, if it was.
  const std::string& movedAsidePath() const { return movedAside_; }
  // False for a file that could not be used: Save then reports failure and keeps its writes.
  bool savesToDisk() const { return db_ != nullptr; }

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value) { Put(key, value); }
  void SetFloat(const std::string& key, float value) { Put(key, value); }
  void SetString(const std::string& key, const std::string& value) { Put(key, value); }
  bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Commits pending writes; false (with an error line) if the disk refused them, which stay
  // pending.
  bool Save();
  bool hasPendingWrites() const { return clearAll_ || !pending_.empty(); }
  // The last save with something to write did not reach the file (a full disk, a store that runs
  // without saving): what a headless result line reports.
  bool lastSaveFailed() const { return saveFailed_; }
  // Reads what the file holds, if it can, without writing to it, and saves nothing this run; says
  // why once (another game holds the data folder, or the folder cannot be used).
  void OpenWithoutSaving(const std::string& path, const std::string& why);
  // A ceiling on the file's size in database pages: how tests make a full disk. False when the
  // store has no file.
  bool LimitFilePages(int pages);
  // After every save that reaches the file, a copy of the whole store goes to
  // folder/save-<n>.sqlite3 (n from 1): what a crash test compares a killed run's store with.
  void CopyEachSaveTo(std::string folder) { copyFolder_ = std::move(folder); }
  // Called after every save that reaches the file (the browser build then writes its storage).
  void AfterEachSave(std::function<void()> hook) { afterSave_ = std::move(hook); }

 private:
  enum class Trouble { None, Damaged, Busy, Unreadable, ReadOnly, WrongShape };
  struct Outcome {
    Trouble trouble = Trouble::None;
    std::string detail;
  };
  void Put(const std::string& key, Value value);
  Outcome ReadFile(const std::string& path, int busyTimeoutMs, bool writable = true);
  Outcome Failure(int code) const;
  bool MoveAside(const std::string& detail);
  void RunWithoutSaving(const std::string& why);
  void CloseDatabase();
  // Forgets the store it had (values, pending writes, failures) for the one at `path`.
  void StartOver(const std::string& path);

  std::string path_;
  std::string movedAside_;
  sqlite3* db_ = nullptr;
  std::map<std::string, Value> values_;
  std::map<std::string, std::optional<Value>> pending_;  // nullopt: delete
  bool clearAll_ = false;
  std::string copyFolder_;
  int copiesMade_ = 0;
  std::function<void()> afterSave_;
  bool saveFailed_ = false;
};

// Static front door to the current engine's store.
class PlayerPrefs {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static bool Save();
};

}  // namespace sprint
