#pragma once
#include <cstdint>
#include <memory>

#include "framework/boot/IMgr.h"
#include "framework/bus/MessagerBase.h"
#include "framework/sound/AudioSource.h"

// Plays sounds by name: one-shot effects, one looping effect and the
// background music, and keeps the effects and music switches.
class SoundMgr : public MessagerBase, public IMgr {
public:
    SoundMgr();
    // Loads the switches (writing them back), binds the sound ids and starts
    // the background music.
    void InitMgr() override;

    // Effects switch, also the volume of every effect: 0 or 1.
    int32_t sound_value = 1;
    // Music switch: the music plays at bgsound_value * 0.25.
    int32_t bgsound_value = 1;
    // Made on first use; each is the only source of its kind.
    std::unique_ptr<AudioSource> _BgClip;
    std::unique_ptr<AudioSource> _LoopClip;

    static constexpr float kMusicVolume = 0.25f;
};
