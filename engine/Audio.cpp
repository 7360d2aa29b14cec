/*
 * Keeps one current audio device for the program, either one that just records calls or one that
 * plays through SDL_mixer. Callers reach it through Current() and hold sounds by voice id. In the
 * mixer device Play() gets the clip from the Chunk() cache, takes a channel and ties a new id to
 * it. Later calls look that id up, so an id whose channel was reused does nothing.
 */
#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

namespace {
Audio* gCurrent = nullptr;
// Clamps to 0..1, then rounds to the nearest of SDL_mixer's steps from 0 to 128: 0.3 gives 38.4 +
// 0.5, cut to 38.
int toMixVolume(float v) {
    if (v < 0) v = 0;
    if (v > 1) v = 1;
    return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

Audio& Audio::Current() {
    // With no device set, or after SetCurrent(nullptr), a shared silent one is installed, so
    // callers get a usable reference.
    if (!gCurrent) {
        static NullAudio silent;
        gCurrent = &silent;
    }
    return *gCurrent;
}
void Audio::SetCurrent(Audio* a) { gCurrent = a; }

int NullAudio::PlayOneShot(const std::string& clip, float volume) {
    played_.push_back({clip, volume, false});
    return next_++;
}
int NullAudio::PlayLoop(const std::string& clip, float volume) {
    played_.push_back({clip, volume, true});
    loops_[next_] = true;
    return next_++;
}
void NullAudio::Stop(int voice) { loops_.erase(voice); }
bool NullAudio::IsPlaying(int voice) const { return loops_.count(voice) != 0; }

namespace {
// Sound libraries probing for a device write their own lines to stderr; a
// machine without a sound card should see one line from us instead.
class QuietStderr {
public:
    QuietStderr() {
        // Flushed before the switch so text already buffered still reaches the real stderr; the
        // destructor flushes again so the libraries' text ends in /dev/null.
        std::fflush(stderr);
        saved_ = dup(2);
        int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, 2);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, 2);
            close(saved_);
        }
    }

private:
    int saved_ = -1;
};
}  // namespace

MixerAudio::MixerAudio() {
    std::string why;
    {
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) why = SDL_GetError();
        else if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) why = Mix_GetError();
    }
    // Logged after quiet is gone, or this line would be swallowed too.
    if (!why.empty()) {
        Log::Warning("Sound is off: no sound device could be opened (" + why + ")");
        return;
    }
    Mix_AllocateChannels(24);
    ready_ = true;
}

MixerAudio::~MixerAudio() {
    if (ready_) {
        Mix_HaltChannel(-1);
        for (auto& [k, c] : chunks_)
            if (c) Mix_FreeChunk(static_cast<Mix_Chunk*>(c));
        Mix_CloseAudio();
    }
    if (gCurrent == this) gCurrent = nullptr;
}

void* MixerAudio::Chunk(const std::string& clip) {
    auto it = chunks_.find(clip);
    if (it != chunks_.end()) return it->second;
    void* chunk = nullptr;
    if (auto file = Resources::Find(clip)) {
        chunk = Mix_LoadWAV(file->c_str());
        if (!chunk) Log::Warning("Audio: cannot load " + *file + ": " + Mix_GetError());
    } else {
        Log::Warning("Audio: no clip \"" + clip + "\"");
    }
    // A failed load is cached as null too, so a missing clip is searched for and warned about
    // once.
    chunks_[clip] = chunk;
    return chunk;
}

int MixerAudio::Play(const std::string& clip, float volume, bool loop) {
    // Recorded first, so played() also lists clips that fail or find no device.
    played_.push_back({clip, volume, loop});
    if (!ready_) return 0;
    auto* chunk = static_cast<Mix_Chunk*>(Chunk(clip));
    if (!chunk) return 0;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0) return 0;
    // Volume belongs to the channel and outlasts a sound, so it is set on each play.
    Mix_Volume(ch, toMixVolume(volume));
    // A channel reused by a new sound ends the voice that held it.
    for (auto it = voices_.begin(); it != voices_.end();) it = it->second == ch ? voices_.erase(it) : std::next(it);
    int id = next_++;
    voices_[id] = ch;
    return id;
}

int MixerAudio::PlayOneShot(const std::string& clip, float volume) { return Play(clip, volume, false); }
int MixerAudio::PlayLoop(const std::string& clip, float volume) { return Play(clip, volume, true); }

void MixerAudio::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (ready_) Mix_HaltChannel(it->second);
    voices_.erase(it);
}

void MixerAudio::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end() && ready_) Mix_Volume(it->second, toMixVolume(volume));
}

bool MixerAudio::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && ready_ && Mix_Playing(it->second);
}

}  // namespace engine
