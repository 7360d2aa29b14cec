/*
 * Keeps typed settings in memory and backs them with a SQLite file. Getters read only the map;
 * setters change it and note the key, and Commit later writes the noted keys in one transaction.
 * Open sorts failures into damage, where readable rows move to a fresh file, and passing trouble,
 * where the run goes on in memory and Commit tries the file again later. Failed writes keep their
 * changes and are retried with growing pauses.
 */
#include "engine/SettingsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
// Not owned: a store that is destroyed while current clears this pointer itself.
SettingsStore* gCurrent = nullptr;

int64_t steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
// A steady clock, so a change of the system time cannot stretch or cut the waits. Tests put their
// own clock here.
int64_t (*gNowMs)() = &steadyMs;

int gBusyTimeoutMs = 2000;
// Sleeps before each further try at opening: up to three retries and one second in all, on top of
// the busy timeout inside SQLite.
std::vector<int> gOpenWaitsMs = {100, 300, 600};

// Pauses double from this value up to the maximum: 500, 1000, 2000, 4000, 8000, 16000, then 30000.
constexpr int64_t kFirstBackoffMs = 500;
constexpr int64_t kMaxBackoffMs = 30000;
constexpr int64_t kReportEveryMs = 60000;
constexpr int64_t kCheckpointEveryMs = 5000;

// What a result code says about the file: damage is only what the database
// itself reports as such; everything else may pass.
bool isDamage(int rc) {
    // The low byte holds the primary code, whatever detail an extended code adds:
    // SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff is 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Runs SQL that needs no results. A caller that passes false for logError words the failure
// itself, and rcOut lets it tell damage from passing trouble.
bool exec(sqlite3* db, const char* sql, int* rcOut = nullptr, bool logError = true) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (rcOut) *rcOut = rc;
    if (rc != SQLITE_OK) {
        if (logError) Log::Error(std::string("Settings store: ") + (err ? err : "error") + " in: " + sql);
        sqlite3_free(err);
        return false;
    }
    return true;
}

uintmax_t fileSize(const std::string& p, bool& exists) {
    std::error_code ec;
    exists = fs::exists(p, ec);
    if (!exists) return 0;
    uintmax_t n = fs::file_size(p, ec);
    return ec ? 0 : n;
}

// A write-ahead log starts with one of two magic numbers; a log of any other
// shape is ignored by the database, and what it held is gone.
bool walLooksValid(const std::string& wal) {
    std::ifstream in(wal, std::ios::binary);
    unsigned char h[4] = {};
    if (!in.read(reinterpret_cast<char*>(h), 4)) return false;
    // The first byte is the highest on every machine, so 37 7f 06 82 gives 0x377f0682.
    uint32_t magic = (uint32_t(h[0]) << 24) | (uint32_t(h[1]) << 16) | (uint32_t(h[2]) << 8) | h[3];
    return magic == 0x377f0682u || magic == 0x377f0683u;
}

// Turns the current row into a value. The query must select key, type, ival, fval, sval in that
// order, and the type numbers must match those bound in Commit: 0 whole number, 1 float, otherwise
// text.
SettingsStore::Value readValue(sqlite3_stmt* st) {
    int type = sqlite3_column_int(st, 1);
    if (type == 0) {
        // Only 32-bit values are written; anything wider was put there by
        // something else and is clamped rather than cut.
        sqlite3_int64 v = sqlite3_column_int64(st, 2);
        // For example, 3000000000 reads as 2147483647. The key is not marked as changed, so the
        // file keeps the wide number until the key is set again.
        if (v > INT32_MAX || v < INT32_MIN) {
            const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            Log::Error("Settings store: " + std::string(k ? k : "?") + " holds " + std::to_string(v) +
                       ", outside the 32-bit range; it reads as " + (v > 0 ? "the largest" : "the smallest") +
                       " value");
            return v > 0 ? INT32_MAX : INT32_MIN;
        }
        return static_cast<int32_t>(v);
    }
    // Commit widens the float to a double, which loses nothing, so the same float comes back.
    if (type == 1) return static_cast<float>(sqlite3_column_double(st, 3));
    const char* s = reinterpret_cast<const char*>(sqlite3_column_text(st, 4));
    return std::string(s ? s : "");
}
}  // namespace

SettingsStore::~SettingsStore() {
    Close();
    if (gCurrent == this) gCurrent = nullptr;
}

SettingsStore& SettingsStore::Current() {
    if (!gCurrent) {
        // Before the host opens a store (some tests), work in memory.
        static SettingsStore memory;
        // Values set in this store are not carried over when SetCurrent later names another one.
        gCurrent = &memory;
    }
    return *gCurrent;
}

// Only the pointer is kept, so the caller still owns the store.
void SettingsStore::SetCurrent(SettingsStore* s) { gCurrent = s; }

void SettingsStore::SetClockForTest(int64_t (*nowMs)()) { gNowMs = nowMs ? nowMs : &steadyMs; }

void SettingsStore::SetOpenRetryForTest(int busyTimeoutMs, std::initializer_list<int> waitsMs) {
    gBusyTimeoutMs = busyTimeoutMs;
    gOpenWaitsMs.assign(waitsMs.begin(), waitsMs.end());
}

// Drops the connection without writing pending changes; Close is the one that commits first.
void SettingsStore::CloseDb() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// Opens, checks and loads the file. Passing leaves db_ closed, so the call can simply be repeated.
// Damaged may leave it open, so that Salvage can read through the same connection, and the caller
// must then close it. db_ must be null on entry, or the earlier connection would be lost.
SettingsStore::Outcome SettingsStore::OpenRaw(const std::string& file) {
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        Log::Warning("Settings store: cannot open " + file + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory"));
        // SQLite can hand back a connection even when opening fails, and it still has to be
        // closed.
        CloseDb();
        return isDamage(rc) ? Outcome::Damaged : Outcome::Passing;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, gBusyTimeoutMs);
    // The check reads every page, so a damaged file is found before we trust it.
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    // A row means the check ran, and its text says whether the file is sound. No row means the
    // check itself failed, and then the result code decides between damage and passing trouble.
    bool checked = rc == SQLITE_ROW;
    bool ok = checked && sqlite3_column_text(st, 0) &&
              std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") == 0;
    // The statement has to be finalized before CloseDb, since sqlite3_close refuses to close a
    // connection with open statements.
    sqlite3_finalize(st);
    if (!checked) {
        Log::Warning("Settings store: cannot check " + file + ": " + sqlite3_errmsg(db_));
        if (isDamage(rc)) return Outcome::Damaged;  // left open for the salvage
        CloseDb();
        return Outcome::Passing;
    }
    if (!ok) {
        Log::Error("Settings store: " + file + " is damaged (the integrity check failed)");
        return Outcome::Damaged;  // left open for the salvage
    }
    int erc = SQLITE_OK;
    // These statements may write to the file, so they wait until the check has passed. The chain
    // stops at the first failure, which leaves that statement's code in erc.
    if (!exec(db_, "PRAGMA journal_mode=WAL", &erc, false) || !exec(db_, "PRAGMA synchronous=NORMAL", &erc, false) ||
        !exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, "
                   "ival INTEGER, fval REAL, sval TEXT)",
              &erc, false)) {
        Log::Warning("Settings store: cannot prepare " + file + ": " + sqlite3_errmsg(db_));
        bool damaged = isDamage(erc);
        if (!damaged) CloseDb();
        return damaged ? Outcome::Damaged : Outcome::Passing;
    }
    return Load();
}

SettingsStore::Outcome SettingsStore::Load() {
    values_.clear();
    sqlite3_stmt* st = nullptr;
    everWritten_ = false;
    // The mark is kept in the header's user_version, apart from the rows, so it can still tell
    // that rows once existed when the table is empty.
    if (sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        everWritten_ = sqlite3_column_int(st, 0) > 0;
    sqlite3_finalize(st);
    st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, type, ival, fval, sval FROM prefs", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            // SQLite allows NULL in a text primary key; such a row has no name to be read by and
            // is skipped.
            if (k) values_[k] = readValue(st);
        }
    }
    sqlite3_finalize(st);
    // Anything but SQLITE_DONE means the query could not start or broke off. The partial map is
    // dropped, so that half a store is not taken for the whole.
    if (rc != SQLITE_DONE) {
        Log::Warning(std::string("Settings store: read failed: ") + sqlite3_errmsg(db_));
        values_.clear();
        if (isDamage(rc)) return Outcome::Damaged;
        CloseDb();
        return Outcome::Passing;
    }
    return Outcome::Ok;
}

// Collects the readable rows of a damaged store. total is the row count the table reports, or -1
// if it cannot be counted.
void SettingsStore::Salvage(std::map<std::string, Value>& rows, int& total) {
    total = -1;
    if (!db_) return;
    // A damaged index must not hide the rows: read the table itself, then by
    // the index, keeping whatever either way yields before it hits the damage.
    for (const char* sql : {"SELECT key, type, ival, fval, sval FROM prefs NOT INDEXED",
                            "SELECT key, type, ival, fval, sval FROM prefs"}) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                // The first value found for a key wins, so the second query only fills gaps.
                if (k && !rows.count(k)) rows[k] = readValue(st);
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT count(*) FROM prefs NOT INDEXED", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        total = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
}

// Renames the damaged store so that a fresh one can take its place. The connection must be closed
// first. With no file there is nothing to move, and that counts as success.
bool SettingsStore::Quarantine() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return true;
    std::string aside = file_ + ".corrupt-" + std::to_string(Time::UnixMillis());
    fs::rename(file_, aside, ec);
    if (ec) {
        Log::Error("Settings store: cannot move the damaged store aside: " + ec.message());
        return false;
    }
    // The log and its index take the same new name, so they still belong to the moved file and are
    // not picked up by the fresh store.
    for (const char* side : {"-wal", "-shm"}) {
        fs::path p = file_ + side;
        if (fs::exists(p, ec)) fs::rename(p, aside + side, ec);
    }
    quarantined_ = aside;
    return true;
}

// Opens a store and replaces the values in memory. True means the values are backed by a file,
// false that the run works in memory.
bool SettingsStore::Open(const std::string& file) {
    // The earlier store's changes must be written before its keys and file name are cleared below.
    Close();
    file_ = file;
    quarantined_.clear();
    changed_.clear();
    values_.clear();
    wipe_ = false;
    loaded_ = true;
    salvaged_ = lost_ = 0;
    failedCommits_ = failuresSinceReport_ = 0;
    backoffMs_ = nextTryMs_ = 0;
    std::error_code ec;
    if (fs::path(file).has_parent_path()) fs::create_directories(fs::path(file).parent_path(), ec);

    bool mainExisted = false, walExisted = false;
    // Sizes are taken before SQLite opens the file, because opening creates a missing file and may
    // change the log.
    uintmax_t mainSize = fileSize(file, mainExisted);
    uintmax_t walSize = fileSize(file + "-wal", walExisted);
    if (walExisted && walSize > 0 && !walLooksValid(file + "-wal"))
        Log::Error("Settings store: the write-ahead log of " + file +
                   " is damaged; progress since the last checkpoint is lost");
    // An empty main file is not reported when the log has content, since the rows may still be in
    // there.
    if (mainExisted && mainSize == 0 && !(walExisted && walSize > 0))
        Log::Error("Settings store: " + file + " exists but is empty (0 bytes); its progress is lost");

    Outcome out = OpenRaw(file);
    // Only passing trouble is worth waiting for; damage goes straight to the salvage.
    for (size_t i = 0; out == Outcome::Passing && i < gOpenWaitsMs.size(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(gOpenWaitsMs[i]));
        out = OpenRaw(file);
    }
    if (out == Outcome::Passing) {
        // Keep the file as it is: it may hold the player's whole progress.
        loaded_ = false;
        backoffMs_ = kFirstBackoffMs;
        // From this time on, Commit tries to open the file again.
        nextTryMs_ = gNowMs() + backoffMs_;
        Log::Error("Settings store: " + file +
                   " cannot be used now (busy, full or failing); it is kept as it is, and this run goes on in "
                   "memory until it can be read");
        return false;
    }
    if (out == Outcome::Damaged) {
        std::map<std::string, Value> rows;
        int total = -1;
        // The order matters: read the rows through the open connection, close it, move the file
        // aside, then create a new one under the old name.
        Salvage(rows, total);
        CloseDb();
        if (!Quarantine()) {
            Log::Error("Settings store: working in memory; nothing will be kept");
            values_ = rows;
            loaded_ = false;
            return false;
        }
        salvaged_ = static_cast<int>(rows.size());
        // If the table counts 10 rows and 7 were read, 3 are lost. Without a count this stays 0,
        // and the log line says the number is unknown.
        lost_ = total >= 0 ? std::max(0, total - salvaged_) : 0;
        out = OpenRaw(file);
        if (out != Outcome::Ok) {
            CloseDb();
            Log::Error("Settings store: working in memory; nothing will be kept");
            values_ = rows;
            loaded_ = false;
            return false;
        }
        for (auto& [k, v] : rows) {
            // Opening the fresh file cleared values_, so the rows are put back. Marking each key
            // as changed makes Commit write it.
            values_[k] = v;
            changed_.insert(k);
        }
        Commit();
        std::string lost = total >= 0 ? std::to_string(lost_) : std::string("an unknown number of");
        Log::Error("Settings store: the damaged store was kept as " + quarantined_ + "; " +
                   std::to_string(salvaged_) + " rows were saved into a fresh store, " + lost + " rows were lost");
        return true;
    }
    // A store that once held rows carries a mark in its header; opening it
    // empty means its rows were lost (a fresh store that was never written to
    // is empty by right).
    if (values_.empty() && everWritten_)
        Log::Error("Settings store: " + file + " held progress but opened empty; its progress is lost");
    // The checkpoint interval is counted from the opening.
    lastCheckpointMs_ = gNowMs();
    return true;
}

// Tries again to open a file that Open could not use, called from Commit while db_ is null. If the
// file turns out to hold no rows, this run's values are queued for it, and Commit goes on to write
// them in the same call.
void SettingsStore::RetryOpen() {
    // The run has gone on with defaults: never write them over progress the
    // file still holds; only an empty store takes this run's values.
    std::map<std::string, Value> mine = values_;
    Outcome out = OpenRaw(file_);  // reading fills values_ with the file's rows
    std::map<std::string, Value> stored;
    // Loading has put the file's rows into values_. They are moved out for inspection, and this
    // run's values go back in.
    stored.swap(values_);
    values_ = std::move(mine);
    if (out != Outcome::Ok) {
        // A damaged file may still be open at this point; for passing trouble this does nothing.
        CloseDb();
        // Open started the pause at 500, so the first failed retry makes it 1000.
        backoffMs_ = std::min(kMaxBackoffMs, std::max<int64_t>(kFirstBackoffMs, backoffMs_ * 2));
        nextTryMs_ = gNowMs() + backoffMs_;
        return;
    }
    if (!stored.empty()) {
        CloseDb();
        // This value switches retries off until the next Open. With db_ null, later commits only
        // clear their notes.
        nextTryMs_ = INT64_MAX;
        Log::Error("Settings store: " + file_ +
                   " can be read again; its progress is kept for the next start and this run's changes are not "
                   "written over it");
        return;
    }
    Log::Info("Settings store: " + file_ + " can be used again; this run's values are written to it");
    loaded_ = true;
    wipe_ = false;
    // Commits made in memory have emptied changed_, so every value has to be marked again.
    for (auto& kv : values_) changed_.insert(kv.first);
    lastCheckpointMs_ = gNowMs();
}

void SettingsStore::Close() {
    if (db_) {
        Commit();
        // Closing the last connection also moves the log into the main file.
        CloseDb();
    }
}

void SettingsStore::NoteWrongType(const std::string& key, const char* want) const {
    // The insert succeeds only the first time, so each key is reported once however often it is
    // read.
    if (wrongType_.insert(key).second)
        Log::Warning("Settings store: " + key + " does not hold " + want + "; it reads as the default");
}

// Types are not converted: a key last set as a float gives the default here, and its value stays
// untouched.
int32_t SettingsStore::GetInt(const std::string& key, int32_t def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
    NoteWrongType(key, "a whole number");
    return def;
}

// A whole number is not widened either: after SetInt, this returns the default.
float SettingsStore::GetFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    NoteWrongType(key, "a number");
    return def;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    NoteWrongType(key, "a text");
    return def;
}

bool SettingsStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

// The setters touch memory only and mark the key even if the value is the same. The last setter
// used also decides the stored type.
void SettingsStore::SetInt(const std::string& key, int32_t v) { values_[key] = v; changed_.insert(key); }
void SettingsStore::SetFloat(const std::string& key, float v) { values_[key] = v; changed_.insert(key); }
void SettingsStore::SetString(const std::string& key, const std::string& v) { values_[key] = v; changed_.insert(key); }
// A key that is in changed_ but not in values_ is what tells Commit to delete its row.
void SettingsStore::DeleteKey(const std::string& key) { values_.erase(key); changed_.insert(key); }
// Earlier changes no longer matter, because Commit empties the table before it writes. Keys set
// after this call are marked anew and survive.
void SettingsStore::DeleteAll() { values_.clear(); changed_.clear(); wipe_ = true; }

// Plans the next try and limits the log. If commits fail at 0, 500, 1500, 3500, 7500, 15500, 31500
// and 61500 ms, the first is reported at once and the last reports 7 more failed attempts, as
// 60000 ms have passed by then.
void SettingsStore::NoteCommitFailure(const std::string& why) {
    ++failedCommits_;
    ++failuresSinceReport_;
    int64_t now = gNowMs();
    backoffMs_ = std::min(kMaxBackoffMs, std::max<int64_t>(kFirstBackoffMs, backoffMs_ * 2));
    nextTryMs_ = now + backoffMs_;
    if (failedCommits_ == 1) {
        Log::Error("Settings store: cannot write (" + why + "); the changes are kept in memory and retried");
        lastReportMs_ = now;
        failuresSinceReport_ = 0;
    } else if (now - lastReportMs_ >= kReportEveryMs) {
        Log::Error("Settings store: still cannot write (" + why + "), " + std::to_string(failuresSinceReport_) +
                   " more failed attempts");
        lastReportMs_ = now;
        failuresSinceReport_ = 0;
    }
}

void SettingsStore::Commit() {
    // A file that could not be opened gets its next chance here, before the check for changes, so
    // it is tried even when nothing is waiting.
    if (!db_ && !loaded_ && !file_.empty() && nextTryMs_ != INT64_MAX && gNowMs() >= nextTryMs_) RetryOpen();
    if (!dirty()) return;
    if (!db_) {
        // In memory: the values stay where they are (a late open writes them all).
        changed_.clear();
        wipe_ = false;
        return;
    }
    // The pause applies only after a failure. The changes stay marked, so a later call picks them
    // up.
    if (failedCommits_ > 0 && gNowMs() < nextTryMs_) return;
    // Taking the write lock at the start makes a busy database fail here, before any row has been
    // touched.
    if (!exec(db_, "BEGIN IMMEDIATE", nullptr, false)) {
        NoteCommitFailure(sqlite3_errmsg(db_));
        return;
    }
    bool ok = true;
    // The wipe comes first and in the same transaction, so values set after DeleteAll are not
    // removed with the old ones.
    if (wipe_) ok = exec(db_, "DELETE FROM prefs", nullptr, false);
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    ok = ok && sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, type, ival, fval, sval) VALUES (?,?,?,?,?)",
                                  -1, &put, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?", -1, &del, nullptr) == SQLITE_OK;
    for (auto it = changed_.begin(); ok && it != changed_.end(); ++it) {
        const std::string& key = *it;
        auto v = values_.find(key);
        // A changed key without a value was deleted. Both statements take the key as their first
        // parameter.
        sqlite3_stmt* st = v == values_.end() ? del : put;
        sqlite3_reset(st);
        // Columns left unbound become NULL; without this, a float row would keep the whole number
        // bound for the row before it.
        sqlite3_clear_bindings(st);
        sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (v != values_.end()) {
            if (auto* i = std::get_if<int32_t>(&v->second)) {
                // Parameters count from 1 but columns in readValue from 0, so parameter 3 here is
                // column 2 there.
                sqlite3_bind_int(st, 2, 0);
                sqlite3_bind_int(st, 3, *i);
            } else if (auto* f = std::get_if<float>(&v->second)) {
                sqlite3_bind_int(st, 2, 1);
                sqlite3_bind_double(st, 4, *f);
            } else {
                const auto& s = std::get<std::string>(v->second);
                sqlite3_bind_int(st, 2, 2);
                sqlite3_bind_text(st, 5, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            }
        }
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    // Finalizing null does nothing, so a statement that was never prepared needs no special case.
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    // The mark changes inside the transaction, so it is stored together with the rows or not at
    // all.
    bool marks = ok && !everWritten_ && !values_.empty();
    bool unmarks = ok && everWritten_ && wipe_ && values_.empty();  // emptied on purpose
    if (marks) ok = exec(db_, "PRAGMA user_version = 1", nullptr, false);
    if (unmarks) ok = exec(db_, "PRAGMA user_version = 0", nullptr, false);
    if (ok && exec(db_, "COMMIT", nullptr, false)) {
        if (marks) everWritten_ = true;
        if (unmarks) everWritten_ = false;
        // The notes are cleared only after COMMIT has succeeded; on failure they remain for the
        // next try.
        changed_.clear();
        wipe_ = false;
        if (failedCommits_ > 0) {
            Log::Info("Settings store: written again after " + std::to_string(failedCommits_) + " failed attempts");
            failedCommits_ = failuresSinceReport_ = 0;
            backoffMs_ = 0;
        }
        if (gNowMs() - lastCheckpointMs_ >= kCheckpointEveryMs) Checkpoint();
    } else {
        // The message is copied first, because ROLLBACK would replace it.
        std::string why = sqlite3_errmsg(db_);
        exec(db_, "ROLLBACK", nullptr, false);
        NoteCommitFailure(why);
    }
}

void SettingsStore::Checkpoint() {
    // Set before the attempt, so a failed checkpoint also waits a full interval before the next
    // one.
    lastCheckpointMs_ = gNowMs();
    if (!db_) return;
    // Passive: never waits on another reader, and a failure only means the log
    // keeps the data a little longer.
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK)
        Log::Warning(std::string("Settings store: checkpoint failed: ") + sqlite3_errmsg(db_));
}

}  // namespace engine
