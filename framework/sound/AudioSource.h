#pragma once
#include <string>

// One looping voice that can be given a new clip: starting it again stops what
// it played before, so a source never sounds twice at once.
class AudioSource {
public:
    ~AudioSource();

    // Plays `clip` from its start, looping, at `volume`; an empty clip only stops.
    void Play(const std::string& clip, float volume);
    void Stop();
    void SetVolume(float v);

    const std::string& clip() const { return clip_; }
    float volume() const { return volume_; }
    bool isPlaying() const;
    // The engine voice of the current play; 0 when stopped.
    int voice() const { return voice_; }

private:
    std::string clip_;
    float volume_ = 1.0f;
    int voice_ = 0;
};
