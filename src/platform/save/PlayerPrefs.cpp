/*
 * Keeps preferences in memory and writes them through to an SQLite table. Open loads the file into
 * values_, which answers the getters; Put and the deletes change that map at once and note the
 * same change in pending_, with clearAll_ for a wipe that comes before them. Save replays the
 * notes in one transaction and forgets them only after the commit. When opening fails, db_ is null
 * and the store goes on in memory. The static PlayerPrefs functions forward to the current
 * engine's store.
 */
#include "platform/save/PlayerPrefs.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <vector>

#include "platform/Contract.h"
#include "platform/Log.h"
#include "platform/scene/Engine.h"

namespace fs = std::filesystem;

namespace sprint {

namespace {

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

PrefsCell CellAt(sqlite3_stmt* row, int column) {
  PrefsCell cell;
  auto bytes = [&] {
    // SQLite gives a null pointer for a blob of no length, which becomes an empty string. The
    // length comes from SQLite, so zero bytes inside a value survive.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(row, column));
    return data ? std::string(data, static_cast<size_t>(sqlite3_column_bytes(row, column)))
                : std::string();
  };
  // The type is asked before the value is fetched, because a fetch that converts the value would
  // make the type unreliable.
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      cell.type = PrefsCell::Type::Integer;
      cell.integer = sqlite3_column_int64(row, column);
      break;
    case SQLITE_FLOAT:
      cell.type = PrefsCell::Type::Real;
      cell.real = sqlite3_column_double(row, column);
      break;
    case SQLITE_TEXT:
      cell.type = PrefsCell::Type::Text;
      cell.bytes = bytes();
      break;
    case SQLITE_BLOB:
      cell.type = PrefsCell::Type::Blob;
      cell.bytes = bytes();
      break;
    default:
      break;
  }
  return cell;
}

// "prefs.sqlite3.damaged-20261224-105903", with "-2", "-3", ... when that name is taken.
std::string FreeBackupName(const std::string& path) {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  const std::string base = path + ".damaged-" + stamp;
  std::string name = base;
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link also counts as a taken name. If the
  // status cannot be read, the loop ends with the name at hand.
  for (int n = 2; fs::exists(fs::symlink_status(name, ec)); ++n)
    name = base + "-" + std::to_string(n);
  return name;
}

// One line for every entry that was skipped, naming the first few.
void LogSkippedEntries(const std::string& path, const std::vector<std::string>& problems) {
  if (problems.empty()) return;
  constexpr size_t kNamed = 5;
  std::string line =
      "preferences file " + path + ": " + std::to_string(problems.size()) +
      (problems.size() == 1 ? " saved entry cannot be used" : " saved entries cannot be used") +
      " and read as the defaults: ";
  for (size_t i = 0; i < problems.size() && i < kNamed; ++i) line += (i ? "; " : "") + problems[i];
  if (problems.size() > kNamed)
    line += "; and " + std::to_string(problems.size() - kNamed) + " more";
  Log::Warning(line);
}

// The game's own table: one row a key (the primary key), and a value column of no type, so a
// value keeps the storage class it was written with.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)";

// What is wrong with a prefs table another program made, or empty when it is the game's shape.
// Without a primary key on "key" every save would add a row instead of replacing one; a STRICT
// table, or a value column with a type, refuses or converts values of the other kinds.
std::string TableShapeProblem(sqlite3* db) {
  sqlite3_stmt* info = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &info, nullptr) != SQLITE_OK)
    return {};
  bool keyIsPrimary = false, hasKind = false, hasValue = false;
  int primaryColumns = 0;
  std::string valueType;
  while (sqlite3_step(info) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(info, 2));
    const std::string column = name ? name : "";
    // This column is 0 outside the primary key and otherwise the position within it, counted from
    // 1.
    const bool primary = sqlite3_column_int(info, 5) > 0;
    // Counted to catch a joint key: PRIMARY KEY (key, kind) gives 2, and one key could then fill
    // several rows.
    primaryColumns += primary;
    if (column == "key") keyIsPrimary = primary;
    if (column == "kind") hasKind = true;
    if (column == "value") {
      hasValue = true;
      valueType = type ? type : "";
    }
  }
  sqlite3_finalize(info);
  // A table without the game's columns cannot be read at all: that is told when it is read.
  if (!hasKind || !hasValue) return {};
  bool strict = false;
  sqlite3_stmt* list = nullptr;
  // Where the SQLite library does not know this query, preparing it fails and strict stays false.
  if (sqlite3_prepare_v2(db, "SELECT strict FROM pragma_table_list WHERE name = 'prefs'", -1, &list,
                         nullptr) == SQLITE_OK &&
      sqlite3_step(list) == SQLITE_ROW)
    strict = sqlite3_column_int(list, 0) != 0;
  sqlite3_finalize(list);
  if (!keyIsPrimary || primaryColumns != 1) return "its table has no primary key on \"key\"";
  if (strict) return "its table is STRICT";
  if (!valueType.empty()) return "its value column is typed " + valueType;
  return {};
}

// Copies the table into the game's shape in one transaction: the last row of a key wins, as it
// does when the file is read.
bool MigrateTable(sqlite3* db) {
  // Rows are copied in rowid order, each replacing an earlier one of its key: (a, 1) then (a, 2)
  // leaves 2. A NULL kind becomes -1, since the new column refuses NULL; ReadFile uses the same
  // number for a kind that is not an integer.
  const std::string sql = std::string("BEGIN IMMEDIATE; ") +
                          "CREATE TABLE prefs_migrated (key TEXT PRIMARY KEY, kind INTEGER NOT "
                          "NULL, value); "
                          "INSERT OR REPLACE INTO prefs_migrated (key, kind, value) "
                          "SELECT key, COALESCE(kind, -1), value FROM prefs ORDER BY rowid; "
                          "DROP TABLE prefs; ALTER TABLE prefs_migrated RENAME TO prefs; COMMIT";
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  // sqlite3_exec stops at the first statement that fails, which can leave the transaction open.
  Exec(db, "ROLLBACK");
  return false;
}

}  // namespace

PlayerPrefsStore::~PlayerPrefsStore() {
  CloseDatabase();
}

void PlayerPrefsStore::CloseDatabase() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

PlayerPrefsStore::Outcome PlayerPrefsStore::Failure(int code) const {
  std::string detail =
      db_ && sqlite3_errcode(db_) == code ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  // The low byte is the primary result code; extended codes add detail above it. 517, a kind of
  // busy, gives 517 & 0xff = 5, which is SQLITE_BUSY.
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return {Trouble::Damaged, detail};
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return {Trouble::Busy, detail};
    default:
      return {Trouble::Unreadable, detail};
  }
}

// Expects db_ to be closed, as sqlite3_open_v2 overwrites the pointer. values_ is replaced only
// once every row has been read, so a failure on the way leaves it as it was.
PlayerPrefsStore::Outcome PlayerPrefsStore::ReadFile(const std::string& path, int busyTimeoutMs,
                                                     bool writable) {
  int rc = sqlite3_open_v2(
      path.c_str(), &db_,
      writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY, nullptr);
  // SQLite usually hands out a handle even when opening fails. It stays in db_, where Failure
  // reads its message and CloseDatabase releases it.
  if (rc != SQLITE_OK) return Failure(rc);
  sqlite3_busy_timeout(db_, busyTimeoutMs);

  sqlite3_stmt* check = nullptr;
  // Opening does not yet read the file's content, so a file that is no database first shows here.
  // A sound file gives the single row "ok"; otherwise the first row describes the damage.
  rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(check);
  std::string verdict;
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(check, 0);
    verdict = text ? reinterpret_cast<const char*>(text) : "";
  }
  // Finalizing a null statement does nothing, so a failed prepare needs no path of its own.
  sqlite3_finalize(check);
  if (rc != SQLITE_ROW) return Failure(rc);
  if (verdict != "ok") return {Trouble::Damaged, "integrity check: " + verdict};

  // Creating the table writes, so it is done only when the table is missing: a healthy file
  // that cannot be written is still read.
  sqlite3_stmt* table = nullptr;
  rc =
      sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'",
                         -1, &table, nullptr);
  // SQLITE_ROW means that the table exists, SQLITE_DONE that it does not; other codes are
  // failures.
  if (rc == SQLITE_OK) rc = sqlite3_step(table);
  sqlite3_finalize(table);
  if (rc == SQLITE_DONE && !writable) return {};  // nothing saved yet
  if (rc == SQLITE_DONE) {
    rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Failure(rc);
  } else if (rc != SQLITE_ROW) {
    return Failure(rc);
  }
  // A table another program made in another shape is put in the game's once, or every save
  // would fail or add rows.
  Outcome outcome;
  // A failed migration does not end the reading: outcome carries WrongShape to the last line, so
  // the saved values are still loaded for this run.
  if (std::string shape = writable ? TableShapeProblem(db_) : std::string(); !shape.empty()) {
    if (MigrateTable(db_))
      Log::Warning("preferences file " + path + ": " + shape + "; changed to the game's table");
    else
      outcome = {Trouble::WrongShape,
                 shape + " and it cannot be changed to the game's (" + sqlite3_errmsg(db_) + ")"};
  }

  sqlite3_stmt* read = nullptr;
  rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &read, nullptr);
  // A table without one of these columns fails here with a plain SQLITE_ERROR, which Failure
  // reports as Unreadable, not Damaged, so Open leaves the file in place.
  if (rc != SQLITE_OK) return Failure(rc);
  std::map<std::string, Value> loaded;
  std::vector<std::string> problems;
  while ((rc = sqlite3_step(read)) == SQLITE_ROW) {
    PrefsCell key = CellAt(read, 0);
    if (key.type == PrefsCell::Type::Null) {
      problems.push_back("a row without a key");
      continue;
    }
    // Text and blob keys are used byte for byte; a numeric key goes by its description.
    std::string name = key.type == PrefsCell::Type::Text || key.type == PrefsCell::Type::Blob
                           ? key.bytes
                           : DescribePrefsCell(key);
    const int64_t kind =
        sqlite3_column_type(read, 1) == SQLITE_INTEGER ? sqlite3_column_int64(read, 1) : -1;
    PrefsCell cell = CellAt(read, 2);
    DecodedPrefsValue decoded = DecodePrefsValue(kind, cell);
    // A bad entry is noted and skipped, so one unusable value does not cost the others. Of two
    // usable rows with one key, the later read wins.
    if (decoded.ok)
      loaded[name] = std::move(decoded.value);
    else
      problems.push_back(DescribePrefsCell(key) + " is " + decoded.problem + " (" +
                         DescribePrefsCell(cell) + ")");
  }
  sqlite3_finalize(read);
  // The loop also ends on an error; what was loaded so far is then thrown away rather than passed
  // off as the whole file.
  if (rc != SQLITE_DONE) return Failure(rc);
  // Makes SQLite sync the file to disk at its critical points, at some cost in speed for each
  // save.
  Exec(db_, "PRAGMA synchronous=FULL");
  values_ = std::move(loaded);
  LogSkippedEntries(path, problems);
  // SQLite falls back to a read-only connection when the file may not be written, so the open
  // above can succeed all the same. This is tested after values_ is set, and Open keeps those
  // values.
  if (writable && sqlite3_db_readonly(db_, "main") == 1)
    return {Trouble::ReadOnly, "the file is read-only"};
  return outcome;
}

void PlayerPrefsStore::RunWithoutSaving(const std::string& why) {
  // Closing is what turns saving off: with db_ null and a path set, Save returns false and keeps
  // the changes pending.
  CloseDatabase();
  Log::Error("preferences: " + why + "; progress will not be kept this run");
}

bool PlayerPrefsStore::MoveAside(const std::string& detail) {
  // Open has closed the database by now, so no connection is left on the file being renamed. The
  // new name lies in the same folder, so the rename needs no copying.
  movedAside_ = FreeBackupName(path_);
  std::error_code ec;
  fs::rename(path_, movedAside_, ec);
  if (ec) {
    const std::string failedName = movedAside_;
    // Cleared again so that movedAside_ names a file only when the move took place.
    movedAside_.clear();
    RunWithoutSaving("the file " + path_ + " is damaged (" + detail +
                     ") and cannot be moved aside to " + failedName + " (" + ec.message() + ")");
    return false;
  }
  // The journal belongs to the damaged file: it goes with it, so it cannot touch the new one.
  for (const char* suffix : {"-journal", "-wal", "-shm"})
    if (fs::exists(fs::symlink_status(path_ + suffix, ec)))
      fs::rename(path_ + suffix, movedAside_ + suffix, ec);
  Log::Error("preferences file " + path_ + " is damaged (" + detail + "); moved aside to " +
             movedAside_ + " and starting with fresh preferences");
  return true;
}

// Changes not yet saved are dropped with the old values. The copy folder, its counter and the
// after-save callback stay as they are.
void PlayerPrefsStore::StartOver(const std::string& path) {
  CloseDatabase();
  path_ = path;
  movedAside_.clear();
  values_.clear();
  pending_.clear();
  clearAll_ = false;
  saveFailed_ = false;
}

bool PlayerPrefsStore::Open(const std::string& path, int busyTimeoutMs) {
  StartOver(path);
  std::error_code ec;
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty()) {
    // The error here is not final: what counts is whether the folder is there afterwards. It is
    // kept because it explains a failure better than the later test does.
    fs::create_directories(folder, ec);
    std::error_code statError;  // a loop of links or a name too long must not throw
    if (!fs::is_directory(folder, statError)) {
      if (!ec) ec = statError;
      RunWithoutSaving("the folder " + folder.string() + " cannot be used" +
                       (ec ? " (" + ec.message() + ")" : std::string(" (it is not a folder)")));
      return false;
    }
  }
  Outcome outcome = ReadFile(path, busyTimeoutMs);
  if (outcome.trouble == Trouble::Damaged) {
    CloseDatabase();
    values_.clear();
    if (!MoveAside(outcome.detail)) return false;
    // The damaged file is gone from this path, so this read creates a new one. There is no second
    // move: if this also reports damage, the switch below gives up on saving.
    outcome = ReadFile(path, busyTimeoutMs);
  }
  switch (outcome.trouble) {
    case Trouble::None:
      return true;
    // Here and for WrongShape the values stay, as the file was read in full; the cases below clear
    // them and fall back to the defaults.
    case Trouble::ReadOnly:
      RunWithoutSaving("the file " + path + " cannot be written (" + outcome.detail + ")");
      return false;
    case Trouble::WrongShape:
      RunWithoutSaving("the file " + path + ": " + outcome.detail);
      return false;
    case Trouble::Busy:
      values_.clear();
      RunWithoutSaving("the file " + path + " is in use by another program (" + outcome.detail +
                       "); it is left as it is and the defaults are used");
      return false;
    case Trouble::Damaged:
    case Trouble::Unreadable:
      values_.clear();
      RunWithoutSaving("the file " + path + " cannot be read (" + outcome.detail +
                       "); it is left as it is and the defaults are used");
      return false;
  }
  return false;
}

int PlayerPrefsStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // Values are not converted between types: a key saved as the float 2.0 gives the default here,
  // not 2. GetFloat and GetString keep to the same rule.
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
  // Copied here and moved into pending_ on the next line, so the order matters. Several writes to
  // one key between saves leave one pending entry, the last.
  values_[key] = value;
  pending_[key] = std::move(value);
}

void PlayerPrefsStore::DeleteKey(const std::string& key) {
  values_.erase(key);
  // An empty optional marks a delete for Save. It replaces a pending write of the key, so a set
  // followed by a delete only erases.
  pending_[key] = std::nullopt;
}

void PlayerPrefsStore::DeleteAll() {
  values_.clear();
  // Earlier notes are pointless once everything goes. Save runs the wipe first, so put a,
  // DeleteAll, put b leaves only b in the file.
  pending_.clear();
  clearAll_ = true;
}

void PlayerPrefsStore::OpenWithoutSaving(const std::string& path, const std::string& why) {
  StartOver(path);
  // What can be read is read, as it stands; nothing is created, mended or moved.
  std::error_code ec;
  // A missing file is no trouble here, so it is not opened at all. After a failed read the map is
  // cleared and the defaults apply.
  if (fs::is_regular_file(path, ec) &&
      ReadFile(path, kBusyTimeoutMs, false).trouble != Trouble::None)
    values_.clear();
  RunWithoutSaving(why);
}

bool PlayerPrefsStore::LimitFilePages(int pages) {
  if (!db_) return false;
  // The limit belongs to this connection, and SQLite does not set it below the file's present
  // size. A save that needs more pages fails as if the disk were full.
  const std::string sql = "PRAGMA max_page_count = " + std::to_string(pages);
  return Exec(db_, sql.c_str());
}

bool PlayerPrefsStore::Save() {
  if (!hasPendingWrites()) return true;
  if (!db_) {
    if (!path_.empty()) {  // the file could not be opened (said once then): keep what is pending
      saveFailed_ = true;
      return false;
    }
    pending_.clear();  // a memory-only store has nothing to write
    clearAll_ = false;
    return true;
  }
  // The first failing call's message, read before later calls (finalize, rollback) reset it.
  std::string error;
  auto check = [&](bool ok) {
    if (!ok && error.empty()) error = sqlite3_errmsg(db_);
    return ok;
  };
  // IMMEDIATE claims the write lock at once, so another writer shows up here, after the busy
  // timeout, and not halfway through the changes.
  bool ok = check(Exec(db_, "BEGIN IMMEDIATE"));
  if (ok && clearAll_) ok = check(Exec(db_, "DELETE FROM prefs"));
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  // From here each step runs only while ok holds. After a failure the statements not yet prepared
  // stay null, which the finalize calls accept.
  ok = ok && check(sqlite3_prepare_v2(db_,
                                      "INSERT OR REPLACE INTO prefs (key, kind, value) "
                                      "VALUES (?, ?, ?)",
                                      -1, &upsert, nullptr) == SQLITE_OK);
  ok = ok && check(sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?", -1, &erase,
                                      nullptr) == SQLITE_OK);
  for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
    const auto& [key, value] = *it;
    sqlite3_stmt* st = value ? upsert : erase;
    // The two statements serve all entries, and one that has been stepped must be reset before it
    // can take new values.
    sqlite3_reset(st);
    // SQLite takes its own copy of the text, and the explicit length lets zero bytes through.
    sqlite3_bind_text64(st, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (value) {
      if (auto* i = std::get_if<int>(&*value)) {
        // The kind goes beside the value, and DecodePrefsValue gets both when the file is read.
        sqlite3_bind_int64(st, 2, static_cast<int64_t>(PrefsKind::Int));
        sqlite3_bind_int(st, 3, *i);
      } else if (auto* f = std::get_if<float>(&*value)) {
        sqlite3_bind_int64(st, 2, static_cast<int64_t>(PrefsKind::Float));
        // Widening a float to a double is exact, so nothing is lost in the file.
        sqlite3_bind_double(st, 3, *f);
      } else {
        sqlite3_bind_int64(st, 2, static_cast<int64_t>(PrefsKind::String));
        const std::string& text = std::get<std::string>(*value);
        sqlite3_bind_text64(st, 3, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
      }
    }
    ok = check(sqlite3_step(st) == SQLITE_DONE);
  }
  // Finalized ahead of the commit or rollback, so neither statement is still in progress on the
  // connection.
  sqlite3_finalize(upsert);
  sqlite3_finalize(erase);
  ok = ok && check(Exec(db_, "COMMIT"));
  if (!ok) {
    // Said once, not at every save of the run: the writes stay pending and the next save tries
    // them again. A save that works ends the streak.
    if (!saveFailed_)
      Log::Error("preferences could not be saved: " + (error.empty() ? "unknown error" : error) +
                 "; the changes are kept and saved again with the next save");
    saveFailed_ = true;
    // If BEGIN itself failed there is nothing to roll back, and the error from this call is
    // ignored. pending_ and clearAll_ are untouched, so the next save replays the wipe and all the
    // changes.
    Exec(db_, "ROLLBACK");
    return false;
  }
  saveFailed_ = false;
  pending_.clear();
  clearAll_ = false;
  if (!copyFolder_.empty()) {
    const std::string copy =
        (fs::path(copyFolder_) / ("save-" + std::to_string(++copiesMade_) + ".sqlite3")).string();
    sqlite3_stmt* vacuum = nullptr;
    // VACUUM cannot run inside a transaction, so the copy comes after the commit. The save is
    // already done by then, and a failed copy only logs a warning.
    if (sqlite3_prepare_v2(db_, "VACUUM INTO ?", -1, &vacuum, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(vacuum, 1, copy.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(vacuum) != SQLITE_DONE)
        Log::Warning("preferences: no copy of the save in " + copy + ": " + sqlite3_errmsg(db_));
    }
    sqlite3_finalize(vacuum);
  }
  // Reached only after a commit; the early returns for nothing pending or no database skip it.
  if (afterSave_) afterSave_();
  return true;
}

static PlayerPrefsStore& Store() {
  // It is never opened and so has no path: Save drops its pending changes and reports success.
  static PlayerPrefsStore orphan;  // memory only: a release build's store once the contract failed
  Engine* e = Engine::Current();
  SPOTLIGHT_EXPECT(e, "PlayerPrefs needs a running engine (its saved store)", orphan);
  return e->prefs();
}

// The store is looked up at each call, so these functions follow whichever engine is current.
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
