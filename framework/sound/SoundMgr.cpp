/*
 * Connects the message bus to the audio engine. InitMgr loads the two switches from the settings
 * cache and binds one handler per message id; the handlers look names up in the sound table and
 * play them as one-shots or through the two looping sources. Changed switches go back to the
 * settings cache.
 */
#include "framework/sound/SoundMgr.h"

#include <string>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "framework/bus/Msg.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/sound/SoundManager.h"

namespace {
// The sound name of a play request; nothing (logged) for a record of another kind.
const std::string* soundName(IMsg* msg) {
    // The returned pointer refers into the record, so it is only usable while the message lives. A
    // null message also fails the cast and ends in the log.
    if (auto* s = dynamic_cast<MsgString*>(msg)) return &s->_Value;
    engine::Log::Error("SoundMgr: a play request needs a MsgString record");
    return nullptr;
}

// A wrong record yields `keep`, so the caller's switch stays as it was.
int32_t intValue(IMsg* msg, int32_t keep) {
    if (auto* m = dynamic_cast<MsgInt*>(msg)) return m->_Value;
    engine::Log::Error("SoundMgr: a switch needs a MsgInt record");
    return keep;
}
}  // namespace

SoundMgr::SoundMgr() = default;

void SoundMgr::InitMgr() {
    sound_value = PlayerPrefsMgr::GetInt("_SoundValue", 1);
    // Reading alone would not store the default; setting it makes it pending for the next
    // write-back.
    PlayerPrefsMgr::SetInt("_SoundValue", sound_value);
    bgsound_value = PlayerPrefsMgr::GetInt("_BgSoundValue", 1);
    PlayerPrefsMgr::SetInt("_BgSoundValue", bgsound_value);

    Bind(MsgID::PlayClipSound, [this](IMsg* msg) -> IMsgRst* {
        const std::string* name = soundName(msg);
        // Effects off: nothing to hear, so no voice is taken either.
        if (name && sound_value != 0)
            if (auto clip = SoundManager::GetSingleData(*name))
                engine::Audio::Current().PlayOneShot(*clip, static_cast<float>(sound_value));
        // The answer is 1 whether or not something was played.
        return MsgRstInt::One();
    });
    Bind(MsgID::SwitchSoundStatus, [this](IMsg* msg) -> IMsgRst* {
        // Only later plays use the new value; a loop already running keeps the volume it started
        // with.
        sound_value = intValue(msg, sound_value);
        PlayerPrefsMgr::SetInt("_SoundValue", sound_value);
        return MsgRstInt::One();
    });
    Bind(MsgID::SwitchBgSoundStatus, [this](IMsg* msg) -> IMsgRst* {
        bgsound_value = intValue(msg, bgsound_value);
        PlayerPrefsMgr::SetInt("_BgSoundValue", bgsound_value);
        // Switching off sets the volume to 0 but leaves the voice running, so switching on again
        // continues the music at 1 * 0.25 = 0.25. Before the first music request there is no
        // source to adjust.
        if (_BgClip) _BgClip->SetVolume(static_cast<float>(bgsound_value) * kMusicVolume);
        return MsgRstInt::One();
    });
    Bind(MsgID::GetSoundStatus, [this](IMsg*) -> IMsgRst* { return MsgRstInt::Get(sound_value); });
    Bind(MsgID::GetBgSoundStatus, [this](IMsg*) -> IMsgRst* { return MsgRstInt::Get(bgsound_value); });
    // Unlike a one-shot, a loop requested with effects off still takes a voice and runs at volume
    // 0.
    Bind(MsgID::PlayLoopSound, [this](IMsg* msg) -> IMsgRst* {
        if (const std::string* name = soundName(msg)) {
            if (!_LoopClip) _LoopClip = std::make_unique<AudioSource>();
            // A name without a clip still replaces (stops) the previous loop.
            _LoopClip->Play(SoundManager::GetSingleData(*name).value_or(std::string()),
                            static_cast<float>(sound_value));
        }
        return nullptr;
    });
    Bind(MsgID::StopLoopSound, [this](IMsg*) -> IMsgRst* {
        if (_LoopClip) _LoopClip->Stop();
        return nullptr;
    });
    Bind(MsgID::PlayBgSound, [this](IMsg* msg) -> IMsgRst* {
        if (const std::string* name = soundName(msg)) {
            if (!_BgClip) _BgClip = std::make_unique<AudioSource>();
            _BgClip->Play(SoundManager::GetSingleData(*name).value_or(std::string()),
                          static_cast<float>(bgsound_value) * kMusicVolume);
        }
        return nullptr;
    });

    // This goes through the handler bound just above, so it has to come after the binding and
    // after bgsound_value is loaded.
    Msg::Send(MsgID::PlayBgSound, std::string("通用背景音乐"));
}
