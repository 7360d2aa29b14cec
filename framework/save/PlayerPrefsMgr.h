#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "framework/save/DataKeyInt.h"
#include "framework/save/DataKeyString.h"

// Write-behind cache over the engine's settings store. Reads fill the cache
// from the store once; writes change only the cache and are written back once
// a second, and at once when the app quits, loses focus or is paused (the
// platform may kill a backgrounded app without another frame). All state is
// static, so the cache works before the component is added to "main".
class PlayerPrefsMgr : public engine::Component {
public:
    // The cached value; on the first read of a key the store is asked with
    // defultInt as its default, and that answer sticks for the run.
    static int32_t GetInt(const std::string& key, int32_t defultInt);
    // A key the store lacks reads as "".
    static std::string GetString(const std::string& key);
    // _RightNowChange true writes every pending entry back at once, so the
    // value reaches the disk in this frame's commit together with the state
    // it belongs to (money and progress must not wait for the next second).
    static void SetInt(const std::string& key, int32_t value, bool _RightNowChange = false);
    static void SetString(const std::string& key, const std::string& value, bool _RightNowChange = false);
    // Writes every pending entry back now, so it reaches the disk in this
    // frame's commit together with what was set on the store directly.
    static void WriteThrough() { WriteBack(); }
    // Deletes the string key from the store and the cache; the integer side stays.
    static void DeleteKey(const std::string& key);

    // Forgets the whole cache and the pending writes, as at the start of a run.
    static void Clear();

    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    static std::unordered_map<std::string, std::unique_ptr<DataKeyInt>> _CacheInt;
    static std::unordered_map<std::string, std::unique_ptr<DataKeyString>> _CacheString;
    // Entries changed since the last write-back, each once, in order of first change.
    static std::vector<DataKeyInt*> _PoolKeyInt;
    static std::vector<DataKeyString*> _PoolKeyString;
    // Seconds until the next write-back.
    static double time;

private:
    // Integers first, then strings, each in list order.
    static void WriteBack();
    // Writes back and has the store commit now.
    static void SaveNow();
};
