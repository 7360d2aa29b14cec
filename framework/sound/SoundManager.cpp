/*
 * Finds a sound's row by name and accepts it only if its resource resolves to an audio file.
 */
#include "framework/sound/SoundManager.h"

#include "engine/Resources.h"

namespace {
bool isAudio(const std::string& file) {
    for (const char* ext : {".wav", ".ogg", ".mp3"}) {
        std::string e(ext);
        // The size check keeps the subtraction from wrapping on short names. Case matters, so
        // "a.WAV" fails.
        if (file.size() >= e.size() && file.compare(file.size() - e.size(), e.size(), e) == 0) return true;
    }
    return false;
}
}  // namespace

std::optional<std::string> SoundManager::GetSingleData(const std::string& name) {
    const std::vector<Sound>* rows = instance()._GetData();
    if (!rows) return std::nullopt;
    for (const Sound& s : *rows) {
        if (s.Name != name) continue;
        auto file = engine::Resources::Find(s.URL);
        // The first row with the name decides: if it has no audio, later rows are not tried.
        if (!file || !isAudio(*file)) return std::nullopt;
        return s.URL;
    }
    return std::nullopt;
}

std::vector<Sound> SoundManager::GetDatas() {
    const std::vector<Sound>* rows = instance()._GetData();
    return rows ? *rows : std::vector<Sound>{};
}
