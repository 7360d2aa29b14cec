/*
 * Reads are served from two static maps, one for integers and one for strings. A set changes the
 * cached entry and puts its pointer on a pending list. WriteBack copies the listed entries to the
 * store, either from the one-second countdown in Update, from a set that asks for it at once, or
 * from SaveNow, which also commits.
 */
#include "framework/save/PlayerPrefsMgr.h"

#include <algorithm>

#include "engine/SettingsStore.h"
#include "engine/Time.h"

std::unordered_map<std::string, std::unique_ptr<DataKeyInt>> PlayerPrefsMgr::_CacheInt;
std::unordered_map<std::string, std::unique_ptr<DataKeyString>> PlayerPrefsMgr::_CacheString;
std::vector<DataKeyInt*> PlayerPrefsMgr::_PoolKeyInt;
std::vector<DataKeyString*> PlayerPrefsMgr::_PoolKeyString;
double PlayerPrefsMgr::time = 1;

int32_t PlayerPrefsMgr::GetInt(const std::string& key, int32_t defultInt) {
    auto it = _CacheInt.find(key);
    if (it != _CacheInt.end()) return it->second->value;
    auto entry = std::make_unique<DataKeyInt>();
    entry->key = key;
    entry->value = engine::PlayerPrefs::GetInt(key, defultInt);
    int32_t v = entry->value;
    // The entry is cached but not listed as pending, so a default that was only read is not
    // written to the store.
    _CacheInt.emplace(key, std::move(entry));
    return v;
}

std::string PlayerPrefsMgr::GetString(const std::string& key) {
    auto it = _CacheString.find(key);
    if (it != _CacheString.end()) return it->second->value;
    auto entry = std::make_unique<DataKeyString>();
    entry->key = key;
    entry->value = engine::PlayerPrefs::GetString(key, std::string());
    std::string v = entry->value;
    _CacheString.emplace(key, std::move(entry));
    return v;
}

void PlayerPrefsMgr::SetInt(const std::string& key, int32_t value, bool _RightNowChange) {
    // A new key gives a null slot here, filled just below; a key that was read before reuses its
    // entry.
    auto& slot = _CacheInt[key];
    if (!slot) {
        slot = std::make_unique<DataKeyInt>();
        slot->key = key;
    }
    slot->value = value;
    // An entry already waiting keeps its place and is written with its latest value. The pointer
    // stays valid when the map rehashes, because the map owns the entry through a unique_ptr.
    if (std::find(_PoolKeyInt.begin(), _PoolKeyInt.end(), slot.get()) == _PoolKeyInt.end())
        _PoolKeyInt.push_back(slot.get());
    if (_RightNowChange) WriteBack();
}

void PlayerPrefsMgr::SetString(const std::string& key, const std::string& value, bool _RightNowChange) {
    auto& slot = _CacheString[key];
    if (!slot) {
        slot = std::make_unique<DataKeyString>();
        slot->key = key;
    }
    slot->value = value;
    if (std::find(_PoolKeyString.begin(), _PoolKeyString.end(), slot.get()) == _PoolKeyString.end())
        _PoolKeyString.push_back(slot.get());
    if (_RightNowChange) WriteBack();
}

void PlayerPrefsMgr::DeleteKey(const std::string& key) {
    engine::PlayerPrefs::DeleteKey(key);
    auto it = _CacheString.find(key);
    if (it == _CacheString.end()) return;
    // The pending list holds the entry by pointer: drop it before the entry goes.
    DataKeyString* entry = it->second.get();
    _PoolKeyString.erase(std::remove(_PoolKeyString.begin(), _PoolKeyString.end(), entry), _PoolKeyString.end());
    _CacheString.erase(it);
}

void PlayerPrefsMgr::Clear() {
    // The lists point into the maps, so both must be emptied together. Pending values are dropped,
    // not written.
    _PoolKeyInt.clear();
    _PoolKeyString.clear();
    _CacheInt.clear();
    _CacheString.clear();
    time = 1;
}

void PlayerPrefsMgr::Update() {
    time -= engine::Time::deltaTime();
    // With frames of 0.016 s, 62 of them leave 0.008 and the 63rd gives -0.008, which triggers the
    // write.
    if (time >= 0) return;
    // The overshoot is not carried over, so one very long frame causes a single write-back.
    time = 1;
    WriteBack();
}

void PlayerPrefsMgr::WriteBack() {
    for (DataKeyInt* e : _PoolKeyInt) engine::PlayerPrefs::SetInt(e->key, e->value);
    for (DataKeyString* e : _PoolKeyString) engine::PlayerPrefs::SetString(e->key, e->value);
    _PoolKeyInt.clear();
    _PoolKeyString.clear();
}

void PlayerPrefsMgr::SaveNow() {
    if (_PoolKeyInt.empty() && _PoolKeyString.empty()) return;
    WriteBack();
    // The commit must follow WriteBack, or the values just handed over would miss it.
    engine::SettingsStore::Current().Commit();
}

void PlayerPrefsMgr::OnApplicationFocus(bool focus) {
    if (!focus) SaveNow();
}

void PlayerPrefsMgr::OnApplicationPause(bool paused) {
    if (paused) SaveNow();
}

void PlayerPrefsMgr::OnApplicationQuit() { SaveNow(); }
