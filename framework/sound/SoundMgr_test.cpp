/*
 * Runs the sound and vibration managers against a headless engine host and checks what the audio
 * engine recorded as played. The fixture can stop and restart the app's sound part over the same
 * data folder, which shows whether switches survive a run. Requests go through the message bus, as
 * in the app. A last test, outside the fixture, loads the shipped clips into the desktop mixer.
 */
#include "framework/sound/SoundMgr.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/Audio.h"
#include "engine/HeadlessHost.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "framework/bus/MessageCenter.h"
#include "framework/bus/Msg.h"
#include "framework/bus/IMsgRst.h"
#include "framework/save/PlayerPrefsMgr.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VibratorMgr.h"

namespace fs = std::filesystem;

namespace {
// Owns one run at a time: the host, the message center and the two managers, rebuilt by Start and
// torn down by Stop.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        // The process id in the name keeps test processes running side by side out of each other's
        // folder.
        dir = fs::temp_directory_path() / ("pp-sound-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        Start(PP_ASSETS_DIR);
    }
    void TearDown() override {
        // Stop still saves settings, so it must run before the folder is removed.
        Stop();
        // The platform call is static and outlives the test, while the vibration test's callback
        // refers to a local vector.
        VibratorMgr::SetPlatform(nullptr);
        fs::remove_all(dir);
        engine::Log::SetConsoleEnabled(true);
    }
    // One run of the app's sound part over the given assets; the data folder
    // (and so the store) survives from run to run.
    void Start(const std::string& assets) {
        engine::EngineConfig cfg;
        cfg.dataDir = (dir / "data").string();
        cfg.assetsDir = assets;
        // The host comes first, since InitMgr reads settings and starts music through the engine.
        host = std::make_unique<engine::HeadlessHost>(cfg);
        PlayerPrefsMgr::Clear();
        // A fresh table manager drops rows held from the previous run, which may have used other
        // assets.
        SoundManager::instance() = SoundManager();
        center = std::make_unique<MessageCenter>();
        sound = std::make_unique<SoundMgr>();
        vib = std::make_unique<VibratorMgr>();
        // This already starts the music, so a test that counts its own plays calls ClearPlayed
        // first.
        sound->InitMgr();
        vib->InitMgr();
    }
    void Stop() {
        // The cache is static, so a temporary component can flush it. It must happen while the
        // host is still there.
        PlayerPrefsMgr().OnApplicationQuit();
        vib.reset();
        sound.reset();
        center.reset();
        host.reset();
        // With the cache emptied, the next run has to read its switches from the store.
        PlayerPrefsMgr::Clear();
    }
    void Restart(const std::string& assets = PP_ASSETS_DIR) {
        Stop();
        Start(assets);
    }
    static engine::Audio& audio() { return engine::Audio::Current(); }
    // The reply is dereferenced unchecked, so use this only for ids whose handler returns a
    // result, not for the loop or music requests.
    static int32_t Ask(MsgID id) { return Msg::Send(id)->_I(); }

    fs::path dir;
    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<MessageCenter> center;
    std::unique_ptr<SoundMgr> sound;
    std::unique_ptr<VibratorMgr> vib;
};

TEST_F(SoundTest, FirstStartHasEverythingOnAndTheMusicLooping) {
    EXPECT_EQ(Ask(MsgID::GetSoundStatus), 1);
    EXPECT_EQ(Ask(MsgID::GetBgSoundStatus), 1);
    EXPECT_EQ(Ask(MsgID::VibratorStatus), 1);
    ASSERT_EQ(audio().played().size(), 1u);
    EXPECT_EQ(audio().played()[0].clip, "Sound/bgm_main");
    EXPECT_TRUE(audio().played()[0].loop);
    EXPECT_FLOAT_EQ(audio().played()[0].volume, 0.25f);
    // InitMgr only marks the switches as pending; quitting moves them to the store. The default of
    // -1 below tells a missing key from a stored 1.
    PlayerPrefsMgr().OnApplicationQuit();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("_SoundValue", -1), 1) << "written back at start";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("_BgSoundValue", -1), 1);
}

TEST_F(SoundTest, EffectsSwitchSilencesOneShotsAndIsKept) {
    audio().ClearPlayed();
    EXPECT_EQ(Msg::Send(MsgID::PlayClipSound, std::string("通用金币"))->_I(), 1);
    Msg::Send(MsgID::PlayClipSound, std::string("没有这个声音"));
    ASSERT_EQ(audio().played().size(), 1u) << "an unknown name plays nothing";
    EXPECT_EQ(audio().played()[0].clip, "Sound/coin");
    EXPECT_FALSE(audio().played()[0].loop);
    EXPECT_FLOAT_EQ(audio().played()[0].volume, 1.0f);

    Msg::Send(MsgID::PlayLoopSound, std::string("water-倒水"));
    Msg::Send(MsgID::SwitchSoundStatus, 0);
    Msg::PlaySound("通用金币");
    // The first coin and the loop make 2; the coin requested after the switch adds none.
    EXPECT_EQ(audio().played().size(), 2u) << "effects off: nothing heard";
    EXPECT_FLOAT_EQ(sound->_LoopClip->volume(), 1.0f) << "a running loop keeps its volume";
    EXPECT_TRUE(sound->_LoopClip->isPlaying());

    Restart();
    EXPECT_EQ(Ask(MsgID::GetSoundStatus), 0);
    EXPECT_EQ(Ask(MsgID::GetBgSoundStatus), 1);
}

TEST_F(SoundTest, MusicSwitchChangesTheRunningMusicAtOnce) {
    Msg::Send(MsgID::SwitchBgSoundStatus, 0);
    EXPECT_FLOAT_EQ(sound->_BgClip->volume(), 0.0f);
    EXPECT_EQ(Ask(MsgID::GetBgSoundStatus), 0);
    Restart();
    // The first entry of the new run is the music started by InitMgr, at 0 * 0.25 = 0.
    EXPECT_FLOAT_EQ(audio().played()[0].volume, 0.0f) << "the next start begins silent";
    Msg::Send(MsgID::SwitchBgSoundStatus, 1);
    EXPECT_FLOAT_EQ(sound->_BgClip->volume(), 0.25f);
    EXPECT_TRUE(sound->_BgClip->isPlaying());
}

TEST_F(SoundTest, OneLoopingSourceThatANewLoopReplaces) {
    Msg::Send(MsgID::StopLoopSound);  // before any loop: nothing to stop
    EXPECT_EQ(sound->_LoopClip, nullptr);

    Msg::Send(MsgID::PlayLoopSound, std::string("water-倒水"));
    // The id is kept because the next Play replaces it in the source, and the old voice must be
    // checked afterwards.
    int first = sound->_LoopClip->voice();
    EXPECT_TRUE(audio().IsPlaying(first));
    Msg::Send(MsgID::PlayLoopSound, std::string("water-倒水"));
    EXPECT_FALSE(audio().IsPlaying(first)) << "played from the start, not twice";
    EXPECT_TRUE(sound->_LoopClip->isPlaying());
    Msg::Send(MsgID::StopLoopSound);
    EXPECT_FALSE(sound->_LoopClip->isPlaying());
    EXPECT_TRUE(sound->_BgClip->isPlaying()) << "the music has its own source";
}

TEST_F(SoundTest, FirstRowOfANameWinsAndMissingClipsStaySilent) {
    fs::path assets = dir / "assets";
    fs::create_directories(assets / "cfg");
    fs::create_directories(assets / "Sound");
    // Copies of a real clip give the table valid audio, including the music that InitMgr asks for.
    for (const char* f : {"a.wav", "b.wav", "bgm.wav"}) fs::copy_file(fs::path(PP_ASSETS_DIR) / "Sound/coin.wav", assets / "Sound" / f);
    std::ofstream(assets / "Sound/notes.txt") << "not audio";
    // Two heading lines precede the rows, and the second one holds the field names. The paths in
    // the rows leave out the file extension.
    std::ofstream(assets / "cfg/sound.txt") << "编号\t名称\t资源\nID\tName\tURL\n"
                                               "1\t通用背景音乐\tSound/bgm\n"
                                               "2\tdup\tSound/a\n"
                                               "3\tdup\tSound/b\n"
                                               "4\tgone\tSound/missing\n"
                                               "5\ttext\tSound/notes\n";
    Restart(assets.string());
    audio().ClearPlayed();
    for (const char* n : {"dup", "gone", "text"}) Msg::PlaySound(n);
    // Only "dup" plays, from row 2, the earlier of its two rows. "gone" has no file, and "text"
    // resolves to a .txt file, which is not accepted as audio.
    ASSERT_EQ(audio().played().size(), 1u);
    EXPECT_EQ(audio().played()[0].clip, "Sound/a");
}

TEST_F(SoundTest, EveryRowOfTheShippedTableHasAClip) {
    auto rows = SoundManager::GetDatas();
    ASSERT_FALSE(rows.empty());
    std::set<std::string> names;
    for (const auto& r : rows) {
        // A repeated name would hide its later row, because the lookup stops at the first match.
        EXPECT_TRUE(names.insert(r.Name).second) << "repeated sound name " << r.Name;
        EXPECT_TRUE(SoundManager::GetSingleData(r.Name).has_value()) << r.Name << " -> " << r.URL;
    }
    for (const char* required : {"通用背景音乐", "通用点击（界面）", "通用金币", "water-倒水"})
        EXPECT_TRUE(names.count(required)) << required;
}

TEST_F(SoundTest, RequestsWithTheWrongRecordAreLoggedAndIgnored) {
    std::vector<std::string> errors;
    // The callback refers to the local vector, so it is removed before the test ends.
    int id = engine::Log::AddCallback([&](const std::string& m, const std::string&, engine::LogLevel l) {
        if (l == engine::LogLevel::Error) errors.push_back(m);
    });
    audio().ClearPlayed();
    Msg::Send(MsgID::PlayClipSound, 3);
    Msg::Send(MsgID::PlayLoopSound);
    Msg::Send(MsgID::SetVibrator, 5);
    engine::Log::RemoveCallback(id);
    EXPECT_TRUE(audio().played().empty());
    // One error per request: an integer where a string is needed, no record at all, and one
    // integer where two are needed.
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(SoundTest, VibrationReachesThePlatformOnlyWhenOn) {
    std::vector<std::pair<int64_t, int32_t>> calls;
    VibratorMgr::SetPlatform([&](int64_t ms, int32_t amp) { calls.emplace_back(ms, amp); });
    EXPECT_EQ(Msg::Send(MsgID::SetVibrator, 15, 170)->_I(), 1);
    EXPECT_EQ(Msg::Send(MsgID::OpenVibrator, 0)->_I(), 1);
    EXPECT_EQ(Ask(MsgID::VibratorStatus), 0);
    EXPECT_EQ(Msg::Send(MsgID::SetVibrator, 3, 140)->_I(), 1) << "answers 1 even when off";
    // Only the first request arrives; the one for 3 ms came after the switch went off.
    EXPECT_EQ(calls, (std::vector<std::pair<int64_t, int32_t>>{{15, 170}}));

    // The platform callback is static and stays set across the restart, so the last request can
    // still be counted.
    Restart();
    EXPECT_EQ(Ask(MsgID::VibratorStatus), 0) << "the switch is stored";
    Msg::Send(MsgID::OpenVibrator, 1);
    Msg::Send(MsgID::SetVibrator, 5, 170);
    EXPECT_EQ(calls.size(), 2u);
}
}  // namespace

namespace {
// The shipped clips must decode in the desktop mixer, not only exist.
TEST(SoundClips, EveryClipLoadsInTheMixer) {
    // There is no fixture or host here, so the resource root is set by hand.
    engine::Resources::SetRoot(PP_ASSETS_DIR);
    std::vector<std::string> warnings;
    int id = engine::Log::AddCallback([&](const std::string& m, const std::string&, engine::LogLevel l) {
        if (l == engine::LogLevel::Warning) warnings.push_back(m);
    });
    engine::Log::SetConsoleEnabled(false);
    {
        // The inner block destroys the mixer while the callback is still registered, so warnings
        // from its shutdown are collected too.
        engine::MixerAudio mixer;
        if (!mixer.ready()) {
            // GTEST_SKIP leaves the function, so the callback and the console setting are restored
            // beforehand.
            engine::Log::RemoveCallback(id);
            engine::Log::SetConsoleEnabled(true);
            GTEST_SKIP() << "no audio device, not even the dummy one";
        }
        for (const auto& row : SoundManager::GetDatas()) {
            // Volume 0 keeps the run silent; a voice of 0 means the clip did not start.
            int voice = mixer.PlayOneShot(row.URL, 0.0f);
            EXPECT_NE(voice, 0) << row.Name << " -> " << row.URL;
            mixer.Stop(voice);
        }
    }
    engine::Log::RemoveCallback(id);
    engine::Log::SetConsoleEnabled(true);
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}
}  // namespace
