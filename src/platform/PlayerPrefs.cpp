/*
 * Keeps preferences in memory and writes them to an SQLite table when Save is called. Open loads
 * the whole table into values_, and the getters read from that map. A change updates values_ at
 * once and is queued in pending_, with clearAll_ standing for a wipe that comes before the queue;
 * Save replays both in one transaction. The static calls go to the current engine's store, or to a
 * memory-only one when no engine runs.
 */
#include "platform/PlayerPrefs.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace fs = std::filesystem;

namespace sprint {

namespace {
// These numbers are stored in the file's kind column, so changing them would make saved values
// load as the wrong type.
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}
}  // namespace

PlayerPrefsStore::~PlayerPrefsStore() {
  CloseDatabase();
}

void PlayerPrefsStore::CloseDatabase() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

// On failure db_ may still hold a handle, even when the open itself failed, so the caller must run
// CloseDatabase before trying again. values_ is replaced only after a complete read.
bool PlayerPrefsStore::OpenDatabase(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK)
    return false;
  // Waits up to 2 s for a lock held by another connection instead of failing at once.
  sqlite3_busy_timeout(db_, 2000);
  sqlite3_stmt* check = nullptr;
  // quick_check answers with the single row "ok" when it finds no damage.
  bool healthy = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
                 sqlite3_step(check) == SQLITE_ROW &&
                 std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  sqlite3_finalize(check);
  if (!healthy) return false;
  if (!Exec(db_, "PRAGMA synchronous=FULL") ||
      !Exec(
          db_,
          "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)"))
    return false;
  sqlite3_stmt* read = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &read, nullptr) !=
      SQLITE_OK)
    return false;
  std::map<std::string, Value> loaded;
  int rc;
  while ((rc = sqlite3_step(read)) == SQLITE_ROW) {
    std::string key = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
    switch (sqlite3_column_int(read, 1)) {
      case kInt:
        loaded[key] = sqlite3_column_int(read, 2);
        break;
      case kFloat:
        loaded[key] = static_cast<float>(sqlite3_column_double(read, 2));
        break;
      default: {
        // A NULL value loads as an empty string, since std::string cannot be built from a null
        // pointer.
        const unsigned char* text = sqlite3_column_text(read, 2);
        loaded[key] = std::string(text ? reinterpret_cast<const char*>(text) : "");
      }
    }
  }
  sqlite3_finalize(read);
  // The loop also ends on a read error; only SQLITE_DONE means that the whole table was read.
  if (rc != SQLITE_DONE) return false;
  values_ = std::move(loaded);
  return true;
}

// Returns true only when the file opened at the first attempt. False means the earlier preferences
// were not loaded, even if a fresh file now works in their place.
bool PlayerPrefsStore::Open(const std::string& path) {
  CloseDatabase();
  path_ = path;
  movedAside_.clear();
  values_.clear();
  pending_.clear();
  clearAll_ = false;
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  if (OpenDatabase(path)) return true;
  CloseDatabase();
  // Keep the damaged file for inspection and carry on with a fresh store.
  auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
  movedAside_ = path + ".damaged-" + std::to_string(stamp);
  fs::rename(path, movedAside_, ec);
  // SQLite finds these side files by the database's name, so leftovers could be applied to the
  // fresh file.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) fs::remove(path + suffix, ec);
  Log::Error("preferences file " + path + " could not be read; moved aside to " + movedAside_ +
             " and starting with fresh preferences");
  values_.clear();
  if (!OpenDatabase(path)) {
    CloseDatabase();
    Log::Error("preferences file " + path + " cannot be created; settings will not be kept");
  }
  return false;
}

// The type must match as well as the key: for a key that holds the int 3, GetFloat returns its
// default, not 3.
int PlayerPrefsStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (auto* v = std::get_if<int>(&it->second)) return *v;
  return defaultValue;
}

float PlayerPrefsStore::GetFloat(const std::string& key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return defaultValue;
}

std::string PlayerPrefsStore::GetString(const std::string& key,
                                        const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return defaultValue;
}

void PlayerPrefsStore::Put(const std::string& key, Value value) {
  values_[key] = value;
  pending_[key] = std::move(value);
}

void PlayerPrefsStore::DeleteKey(const std::string& key) {
  values_.erase(key);
  // An empty optional marks a deletion for Save; it also replaces a write to the same key that is
  // still waiting.
  pending_[key] = std::nullopt;
}

void PlayerPrefsStore::DeleteAll() {
  values_.clear();
  // Earlier changes are pointless after a wipe. Later ones queue up again and are written after
  // it, so DeleteAll followed by one Put leaves one row.
  pending_.clear();
  clearAll_ = true;
}

bool PlayerPrefsStore::Save() {
  if (!hasPendingWrites()) return true;
  if (!db_) {
    if (!path_.empty()) return false;  // the file could not be opened: keep what is pending
    pending_.clear();                  // a memory-only store has nothing to write
    clearAll_ = false;
    return true;
  }
  // Takes the write lock up front, so a busy database fails here and not halfway through the
  // changes.
  bool ok = Exec(db_, "BEGIN IMMEDIATE");
  if (ok && clearAll_) ok = Exec(db_, "DELETE FROM prefs");
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  ok = ok &&
       sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, ?, ?)",
                          -1, &upsert, nullptr) == SQLITE_OK;
  ok = ok &&
       sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?", -1, &erase, nullptr) == SQLITE_OK;
  for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
    const auto& [key, value] = *it;
    sqlite3_stmt* st = value ? upsert : erase;
    // The two statements are reused from key to key, and SQLite refuses new bindings until a
    // stepped statement is reset.
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (value) {
      if (auto* i = std::get_if<int>(&*value)) {
        sqlite3_bind_int(st, 2, kInt);
        sqlite3_bind_int(st, 3, *i);
      } else if (auto* f = std::get_if<float>(&*value)) {
        sqlite3_bind_int(st, 2, kFloat);
        sqlite3_bind_double(st, 3, *f);
      } else {
        sqlite3_bind_int(st, 2, kString);
        sqlite3_bind_text(st, 3, std::get<std::string>(*value).c_str(), -1, SQLITE_TRANSIENT);
      }
    }
    ok = sqlite3_step(st) == SQLITE_DONE;
  }
  sqlite3_finalize(upsert);
  sqlite3_finalize(erase);
  ok = ok && Exec(db_, "COMMIT");
  if (!ok) {
    // Read before ROLLBACK, which would overwrite the message. pending_ and clearAll_ stay as they
    // were, so a later Save tries again.
    Log::Error(std::string("preferences could not be saved: ") + sqlite3_errmsg(db_));
    Exec(db_, "ROLLBACK");
    return false;
  }
  pending_.clear();
  clearAll_ = false;
  return true;
}

static PlayerPrefsStore& Store() {
  if (Engine* e = Engine::Current()) return e->prefs();
  static PlayerPrefsStore memoryOnly;
  return memoryOnly;
}

int PlayerPrefs::GetInt(const std::string& key, int d) {
  return Store().GetInt(key, d);
}
float PlayerPrefs::GetFloat(const std::string& key, float d) {
  return Store().GetFloat(key, d);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& d) {
  return Store().GetString(key, d);
}
void PlayerPrefs::SetInt(const std::string& key, int v) {
  Store().SetInt(key, v);
}
void PlayerPrefs::SetFloat(const std::string& key, float v) {
  Store().SetFloat(key, v);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& v) {
  Store().SetString(key, v);
}
bool PlayerPrefs::HasKey(const std::string& key) {
  return Store().HasKey(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
  Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
  Store().DeleteAll();
}
bool PlayerPrefs::Save() {
  return Store().Save();
}

}  // namespace sprint
