#include "engine/SettingsStore.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/Log.h"
#include "engine/Time.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
SettingsStore* gCurrent = nullptr;

bool exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        Log::Error(std::string("Settings store: ") + (err ? err : "error") + " in: " + sql);
        sqlite3_free(err);
        return false;
    }
    return true;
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
        gCurrent = &memory;
    }
    return *gCurrent;
}

void SettingsStore::SetCurrent(SettingsStore* s) { gCurrent = s; }

bool SettingsStore::OpenRaw(const std::string& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        Log::Error("Settings store: cannot open " + file + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory"));
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    // The check reads every page, so a damaged file is found before we trust it.
    sqlite3_stmt* st = nullptr;
    bool ok = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK &&
              sqlite3_step(st) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
    sqlite3_finalize(st);
    if (!ok) {
        Log::Error("Settings store: " + file + " is damaged (" + sqlite3_errmsg(db_) + ")");
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    if (!exec(db_, "PRAGMA journal_mode=WAL") || !exec(db_, "PRAGMA synchronous=NORMAL") ||
        !exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, "
                   "ival INTEGER, fval REAL, sval TEXT)")) {
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    return Load();
}

bool SettingsStore::Load() {
    values_.clear();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, ival, fval, sval FROM prefs", -1, &st, nullptr) != SQLITE_OK) {
        Log::Error(std::string("Settings store: cannot read: ") + sqlite3_errmsg(db_));
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        if (!k) continue;
        int type = sqlite3_column_int(st, 1);
        if (type == 0) values_[k] = static_cast<int32_t>(sqlite3_column_int(st, 2));
        else if (type == 1) values_[k] = static_cast<float>(sqlite3_column_double(st, 3));
        else {
            const char* s = reinterpret_cast<const char*>(sqlite3_column_text(st, 4));
            values_[k] = std::string(s ? s : "");
        }
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        Log::Error(std::string("Settings store: read failed: ") + sqlite3_errmsg(db_));
        sqlite3_close(db_);
        db_ = nullptr;
        values_.clear();
        return false;
    }
    return true;
}

void SettingsStore::Quarantine() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    std::string aside = file_ + ".corrupt-" + std::to_string(Time::UnixMillis());
    fs::rename(file_, aside, ec);
    if (ec) {
        Log::Error("Settings store: cannot move the damaged store aside: " + ec.message());
        return;
    }
    for (const char* side : {"-wal", "-shm"}) {
        fs::path p = file_ + side;
        if (fs::exists(p, ec)) fs::rename(p, aside + side, ec);
    }
    quarantined_ = aside;
    Log::Error("Settings store: the damaged store was kept as " + aside + "; starting with defaults");
}

bool SettingsStore::Open(const std::string& file) {
    Close();
    file_ = file;
    quarantined_.clear();
    changed_.clear();
    wipe_ = false;
    std::error_code ec;
    if (fs::path(file).has_parent_path()) fs::create_directories(fs::path(file).parent_path(), ec);
    if (OpenRaw(file)) return true;
    Quarantine();
    if (OpenRaw(file)) return true;
    Log::Error("Settings store: working in memory; nothing will be kept");
    values_.clear();
    return false;
}

void SettingsStore::Close() {
    if (db_) {
        Commit();
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

int32_t SettingsStore::GetInt(const std::string& key, int32_t def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
    return def;
}

float SettingsStore::GetFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return def;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return def;
}

bool SettingsStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void SettingsStore::SetInt(const std::string& key, int32_t v) { values_[key] = v; changed_.insert(key); }
void SettingsStore::SetFloat(const std::string& key, float v) { values_[key] = v; changed_.insert(key); }
void SettingsStore::SetString(const std::string& key, const std::string& v) { values_[key] = v; changed_.insert(key); }
void SettingsStore::DeleteKey(const std::string& key) { values_.erase(key); changed_.insert(key); }
void SettingsStore::DeleteAll() { values_.clear(); changed_.clear(); wipe_ = true; }

void SettingsStore::Commit() {
    if (!dirty()) return;
    if (!db_) { changed_.clear(); wipe_ = false; return; }
    if (!exec(db_, "BEGIN IMMEDIATE")) return;
    bool ok = true;
    if (wipe_) ok = exec(db_, "DELETE FROM prefs");
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    ok = ok && sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, type, ival, fval, sval) VALUES (?,?,?,?,?)",
                                  -1, &put, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?", -1, &del, nullptr) == SQLITE_OK;
    for (auto it = changed_.begin(); ok && it != changed_.end(); ++it) {
        const std::string& key = *it;
        auto v = values_.find(key);
        sqlite3_stmt* st = v == values_.end() ? del : put;
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (v != values_.end()) {
            if (auto* i = std::get_if<int32_t>(&v->second)) {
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
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    if (ok && exec(db_, "COMMIT")) {
        changed_.clear();
        wipe_ = false;
    } else {
        Log::Error(std::string("Settings store: commit failed, will retry next frame: ") + sqlite3_errmsg(db_));
        exec(db_, "ROLLBACK");
    }
}

}  // namespace engine
