/*
 * Checks address building, the picture decoder's limits and named downloads. The first two tests
 * call plain functions; the last runs a headless engine against a local fixture server and steps
 * frames until the answers are in.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/HeadlessHost.h"
#include "engine/ImageDecode.h"
#include "engine/Log.h"
#include "engine/Png.h"
#include "engine/Resources.h"
#include "services/moregames/DownloadJson.h"
#include "services/moregames/testing/FixtureServer.h"

namespace fs = std::filesystem;

TEST(DownloadJsonUri, AddressesBecomeAbsoluteEscapedHttpUris) {
    struct Case { const char* in; const char* out; };
    for (const Case& c : {
             // "|" is neither reserved nor unreserved, so it is escaped, while "?" and "=" keep
             // their role in the address.
             Case{"http://127.0.0.1:8/a?log=1|k", "http://127.0.0.1:8/a?log=1%7Ck"},
             Case{"logs.example.org/x y", "https://logs.example.org/x%20y"},
             Case{"HTTPS://h/p?q=%41%zz", "https://h/p?q=%41%25zz"},
             Case{"http://h/é", "http://h/%C3%A9"},
             Case{"  http://h/\n", "http://h/"},
             Case{"ftp://h/file", ""},
             Case{"file:///etc/passwd", ""},
             Case{"http:///nohost", ""},
             Case{"", ""},
         })
        EXPECT_EQ(DownloadJson::NormaliseUri(c.in), c.out) << c.in;
    // "+" must be escaped too, since many servers read a bare one in a query as a space.
    EXPECT_EQ(DownloadJson::EscapeQueryValue("a b&c=d#e%f+g\n"), "a%20b%26c%3Dd%23e%25f%2Bg%0A");
    for (const char* ok : {"list.json", "12_s.png", "..x"}) EXPECT_TRUE(DownloadJson::IsPlainFileName(ok)) << ok;
    for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "C:x"})
        EXPECT_FALSE(DownloadJson::IsPlainFileName(bad)) << bad;
}

TEST(DownloadJsonImages, DecodingRefusesWhatIsTooLargeOrNoPicture) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(s);
    SDL_FillRect(s, nullptr, 0xFF3366CC);
    auto png = engine::Png::Encode(s);
    SDL_FreeSurface(s);
    ASSERT_TRUE(png);

    // Bytes, width and height, in that order. The 40 by 30 picture fits within 64 by 64, but a
    // case below lowers the width limit to 32.
    engine::ImageDecode::Limits limits{100000, 64, 64};
    std::string why;
    auto good = engine::ImageDecode::Decode(*png, limits, &why);
    ASSERT_TRUE(good) << why;
    EXPECT_EQ(good->w, 40);
    EXPECT_EQ(good->h, 30);

    struct Case { std::string bytes; engine::ImageDecode::Limits limits; const char* reason; };
    std::string lying = *png;
    // In a PNG the width is a big-endian number at offsets 16 to 19, after the 8-byte signature
    // and the chunk's length and type, so this is its low byte. The chunk's checksum is left as it
    // was and no longer matches.
    lying[19] = 20;  // the header now claims a width of 20
    for (const Case& c : {Case{*png, {100000, 32, 64}, "over the limit of 32x64"},
                          Case{*png, {10, 64, 64}, "bytes, over the limit"},
                          Case{"<html>no</html>", limits, "not a PNG or JPEG"},
                          Case{png->substr(0, 40), limits, "cannot decode"},
                          Case{lying, limits, "cannot decode"},
                          Case{"", limits, "no bytes"}}) {
        std::string w;
        EXPECT_FALSE(engine::ImageDecode::Decode(c.bytes, c.limits, &w));
        EXPECT_NE(w.find(c.reason), std::string::npos) << w;
    }
}

TEST(DownloadJsonFiles, ANamedDownloadIsWrittenOnlyUnderAPlainName) {
    engine::Log::SetConsoleEnabled(false);
    fs::path dir = fs::temp_directory_path() / ("pp-downjson-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    engine::EngineConfig cfg;
    // The data folder lies one level below dir, so "../escape.txt" would land in dir, where the
    // test looks for it.
    cfg.dataDir = (dir / "data").string();
    {
        engine::HeadlessHost host(cfg);
        host.engine().scene().CreateObject("main")->AddComponent<DownloadJson>();
        testing_fixture::FixtureServer server({{"count", "7"}}, dir);
        ASSERT_TRUE(server.ok());
        std::string url = server.base() + "/main/cfg/GetGameCount.json";
        // "unset" tells a callback that never ran from one that received the empty failure answer.
        std::vector<std::string> got(3, "unset");
        DownloadJson::DownJson(url, [&](const std::string& s) { got[0] = s; }, "count.txt");
        DownloadJson::DownJson(url, [&](const std::string& s) { got[1] = s; }, "../escape.txt");
        DownloadJson::DownJson(url, [&](const std::string& s) { got[2] = s; });
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        // Answers are delivered only while frames run. The time limit ends the loop if one never
        // comes, and the checks below then fail instead of the test hanging.
        while (host.engine().web().pending() > 0 && std::chrono::steady_clock::now() < until) {
            host.StepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        // The named download reports "11", the refused name "", and the unnamed one the body
        // itself.
        EXPECT_EQ(got, (std::vector<std::string>{"11", "", "7"}));
        EXPECT_EQ(engine::ReadFile((dir / "data" / "count.txt").string()), std::optional<std::string>("7"));
        EXPECT_FALSE(fs::exists(dir / "escape.txt"));
        // Two requests for three calls: the refused name never reached the server.
        EXPECT_EQ(server.Records("get").size(), 2u);
    }
    fs::remove_all(dir);
    engine::Log::SetConsoleEnabled(true);
}
