/*
 * Checks the header reader in two ways: against the real loader for the shipped images, and
 * against small hand-written files that cover the accepted forms and the ones it must refuse. The
 * second test writes its files to a temporary directory and removes it at the end.
 */
#include "gui/ImageSize.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace gui {

// The header size of every shipped image is the size the loader gives it.
TEST(ImageSize, HeadersAgreeWithTheLoaderForEveryShippedImage) {
    int checked = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator(PP_ASSETS_DIR)) {
        std::string f = e.path().string(), ext = e.path().extension().string();
        if (ext != ".png" && ext != ".svg") continue;
        int w = 0, h = 0;
        // Refusing is allowed; only a wrong size is a failure.
        if (!ReadImageSize(f, w, h)) continue;  // left to the loader
        SDL_Surface* s = IMG_Load(f.c_str());
        ASSERT_NE(s, nullptr) << f;
        EXPECT_EQ(w, s->w) << f;
        EXPECT_EQ(h, s->h) << f;
        SDL_FreeSurface(s);
        ++checked;
    }
    // Skipped files are not counted, so a reader that refused nearly everything would fail here
    // instead of passing with nothing compared.
    EXPECT_GT(checked, 100);
}

TEST(ImageSize, SvgHeadersAndWhatIsLeftToTheLoader) {
    auto dir = std::filesystem::temp_directory_path() / "pp-image-size";
    std::filesystem::create_directories(dir);
    // The sizes w and h are compared only where ok is true.
    struct Case { const char* text; bool ok; int w, h; };
    const Case cases[] = {
        {R"(<?xml version="1.0"?><!-- a <svg> in a comment --><svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"/>)", true, 64, 32},
        {R"(<svg viewBox="0 0 120 80" xmlns="http://www.w3.org/2000/svg"></svg>)", true, 120, 80},
        {R"(<svg width='10px' height='20px'></svg>)", true, 10, 20},
        {R"(<svg width="2in" height="1in"></svg>)", false, 0, 0},       // units: the loader converts
        {R"(<svg width="50%" height="50%" viewBox="0 0 8 8"></svg>)", false, 0, 0},
        {R"(<svg width="12.5" height="4"></svg>)", false, 0, 0},
        {R"(<svg stroke-width="3" height="4"></svg>)", false, 0, 0},    // no width
        {R"(<svgfoo width="3" height="4"></svgfoo>)", false, 0, 0},
        {"not an image", false, 0, 0},
    };
    for (const Case& c : cases) {
        auto f = (dir / "t.svg").string();
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // it is read back.
        std::ofstream(f) << c.text;
        int w = -1, h = -1;
        EXPECT_EQ(ReadImageSize(f, w, h), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(w, c.w) << c.text;
            EXPECT_EQ(h, c.h) << c.text;
        }
    }
    // Four bytes, too few for the 24-byte header, so the read itself must fail.
    std::ofstream(dir / "short.png") << "\x89PNG";
    int w = 0, h = 0;
    EXPECT_FALSE(ReadImageSize((dir / "short.png").string(), w, h));
    EXPECT_FALSE(ReadImageSize((dir / "missing.png").string(), w, h));
    std::filesystem::remove_all(dir);
}

}  // namespace gui
