#pragma once
#include <cstdint>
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

    // Opens (or creates) the store file. A file that cannot be opened or fails
    // its integrity check is moved aside (".corrupt-<time>") with an error in the
    // log, and a fresh store takes its place. Returns false only when not even a
    // fresh store could be made; the store then works in memory.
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

    // Writes what changed since the last commit in one transaction.
    void Commit();
    bool dirty() const { return !changed_.empty() || wipe_; }

    // The store of the running app.
    static SettingsStore& Current();
    static void SetCurrent(SettingsStore* s);

private:
    bool OpenRaw(const std::string& file);
    bool Load();
    void Quarantine();

    sqlite3* db_ = nullptr;
    std::string file_;
    std::string quarantined_;
    std::map<std::string, Value> values_;
    std::set<std::string> changed_;   // keys set or deleted since the last commit
    bool wipe_ = false;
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
