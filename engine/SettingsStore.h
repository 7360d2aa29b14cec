#pragma once
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

// The key-value settings store: integers, floats and strings by key, in SQLite
// in the data folder. Reads come from memory; everything set during a frame is
// committed in one transaction at the end of that frame (Commit), so a crash
// leaves every key with either its old or its new value.
class SettingsStore {
public:
    using Value = std::variant<int32_t, float, std::string>;

    SettingsStore() = default;
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Opens (or creates) the store file. Only a file the database reports as
    // damaged is moved aside (".corrupt-<time>"), after every row that can still
    // be read has been carried into the fresh store that takes its place. A
    // passing fault (a full disk, a lock held by another process, an I/O error)
    // never moves the file: the open is retried with a back-off and the store
    // then runs in memory until the file can be used again. Returns false when
    // the store works in memory.
    bool Open(const std::string& file);
    void Close();
    bool isOpen() const { return db_ != nullptr; }
    const std::string& file() const { return file_; }
    // The file the damaged store was moved to at the last Open, if any.
    const std::string& quarantined() const { return quarantined_; }

    int32_t GetInt(const std::string& key, int32_t def = 0) const;
    float GetFloat(const std::string& key, float def = 0) const;
    std::string GetString(const std::string& key, const std::string& def = std::string()) const;
    bool HasKey(const std::string& key) const;

    void SetInt(const std::string& key, int32_t v);
    void SetFloat(const std::string& key, float v);
    void SetString(const std::string& key, const std::string& v);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes what changed since the last commit in one transaction. A failed
    // commit keeps the changes and is retried with a back-off; repeated failures
    // are logged once and then summed up at most once a minute.
    void Commit();
    bool dirty() const { return !changed_.empty() || wipe_; }
    // Moves what the write-ahead log holds into the main file (without waiting
    // on readers), so a lost or damaged log costs at most the last few seconds.
    // Commit does it by itself every few seconds; the engine also calls it when
    // the app is paused or quits.
    void Checkpoint();
    // Rows carried over from a damaged store at the last Open, and rows lost.
    int salvagedRows() const { return salvaged_; }
    int lostRows() const { return lost_; }
    // False while the file could not be read (a passing fault at Open): the run
    // goes on with defaults in memory and never overwrites the file's progress.
    bool loaded() const { return loaded_; }
    int failedCommits() const { return failedCommits_; }

    // Time source for the retry back-off (milliseconds, steady); tests replace it.
    static void SetClockForTest(int64_t (*nowMs)());
    // How long each open attempt waits on another process's lock, and the waits
    // between attempts; tests make them short.
    static void SetOpenRetryForTest(int busyTimeoutMs, std::initializer_list<int> waitsMs);

    // The store of the running app.
    static SettingsStore& Current();
    static void SetCurrent(SettingsStore* s);

private:
    enum class Outcome { Ok, Damaged, Passing };
    Outcome OpenRaw(const std::string& file);
    Outcome Load();
    bool Quarantine();
    void Salvage(std::map<std::string, Value>& rows, int& total);
    void CloseDb();
    void RetryOpen();
    void NoteCommitFailure(const std::string& why);
    void NoteWrongType(const std::string& key, const char* want) const;

    sqlite3* db_ = nullptr;
    std::string file_;
    std::string quarantined_;
    std::map<std::string, Value> values_;
    std::set<std::string> changed_;   // keys set or deleted since the last commit
    bool wipe_ = false;
    bool loaded_ = true;
    int salvaged_ = 0;
    int lost_ = 0;
    // Back-off after failed commits or opens, on the steady clock.
    int64_t nextTryMs_ = 0;
    int64_t backoffMs_ = 0;
    int failedCommits_ = 0;
    int failuresSinceReport_ = 0;
    int64_t lastReportMs_ = 0;
    int64_t lastCheckpointMs_ = 0;
    bool everWritten_ = false;  // the file's header says it once held rows
    mutable std::set<std::string> wrongType_;  // keys already reported as of another type
};

// Static access to the current store, under the names the game code uses.
struct PlayerPrefs {
    static int32_t GetInt(const std::string& k, int32_t d = 0) { return SettingsStore::Current().GetInt(k, d); }
    static float GetFloat(const std::string& k, float d = 0) { return SettingsStore::Current().GetFloat(k, d); }
    static std::string GetString(const std::string& k, const std::string& d = std::string()) {
        return SettingsStore::Current().GetString(k, d);
    }
    static bool HasKey(const std::string& k) { return SettingsStore::Current().HasKey(k); }
    static void SetInt(const std::string& k, int32_t v) { SettingsStore::Current().SetInt(k, v); }
    static void SetFloat(const std::string& k, float v) { SettingsStore::Current().SetFloat(k, v); }
    static void SetString(const std::string& k, const std::string& v) { SettingsStore::Current().SetString(k, v); }
    static void DeleteKey(const std::string& k) { SettingsStore::Current().DeleteKey(k); }
    static void DeleteAll() { SettingsStore::Current().DeleteAll(); }
};

}  // namespace engine
