#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Audio output: one-shot clips with a volume, and looping sources. Clips are
// resource paths without extension ("Sound/click"). The null device plays
// nothing and records every call, for the headless host and tests.
class Audio {
public:
    struct Played {
        std::string clip;
        float volume;
        bool loop;
    };

    virtual ~Audio() = default;
    // Plays a clip once; returns a voice id (0 when it could not play).
    virtual int PlayOneShot(const std::string& clip, float volume) = 0;
    // Starts a looping voice; returns its id.
    virtual int PlayLoop(const std::string& clip, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;

    const std::vector<Played>& played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

    static Audio& Current();
    static void SetCurrent(Audio* a);

protected:
    std::vector<Played> played_;
};

class NullAudio : public Audio {
public:
    int PlayOneShot(const std::string& clip, float volume) override;
    int PlayLoop(const std::string& clip, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int, float) override {}
    bool IsPlaying(int voice) const override;

private:
    int next_ = 1;
    std::map<int, bool> loops_;
};

// SDL_mixer output. Falls back to silence (still recording) when no device opens.
class MixerAudio : public Audio {
public:
    MixerAudio();
    ~MixerAudio() override;
    bool ready() const { return ready_; }
    int PlayOneShot(const std::string& clip, float volume) override;
    int PlayLoop(const std::string& clip, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

private:
    int Play(const std::string& clip, float volume, bool loop);
    void* Chunk(const std::string& clip);
    bool ready_ = false;
    std::map<std::string, void*> chunks_;
    std::map<int, int> voices_;  // voice id -> mixer channel
    int next_ = 1;
};

}  // namespace engine
