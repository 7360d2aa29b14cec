/*
 * Holds the id of one engine voice: Play stops the old voice before it takes a new one, and the
 * destructor stops whatever is left.
 */
#include "framework/sound/AudioSource.h"

#include "engine/Audio.h"

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Play(const std::string& clip, float volume) {
    Stop();
    clip_ = clip;
    volume_ = volume;
    if (!clip_.empty()) voice_ = engine::Audio::Current().PlayLoop(clip_, volume_);
}

void AudioSource::Stop() {
    if (voice_) engine::Audio::Current().Stop(voice_);
    // With 0 stored, a repeated Stop does not reach the engine.
    voice_ = 0;
}

void AudioSource::SetVolume(float v) {
    volume_ = v;
    if (voice_) engine::Audio::Current().SetVolume(voice_, v);
}

bool AudioSource::isPlaying() const { return voice_ && engine::Audio::Current().IsPlaying(voice_); }
