#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gui/GuiTestHost.h"
#include "gui/TextureCache.h"

namespace fs = std::filesystem;

namespace gui {

// An image far larger than any our screens need is refused with a log line
// before it is rasterised: a 30000 x 30000 picture must not take the game down.
TEST_F(GuiTest, OversizedImagesAreRefusedBeforeTheyAreRasterised) {
    fs::path dir = fs::temp_directory_path() / ("pp-img-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string huge = (dir / "huge.svg").string();
    std::ofstream(huge) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30000\" height=\"30000\">"
                           "<rect width=\"30000\" height=\"30000\" fill=\"#f00\"/></svg>";
    std::string fat = (dir / "fat.png").string();
    std::ofstream(fat, std::ios::binary) << std::string(9u << 20, 'x');
    std::string small = (dir / "small.svg").string();
    std::ofstream(small) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
                            "<rect width=\"40\" height=\"20\" fill=\"#0f0\"/></svg>";
    std::vector<std::string> errors;
    int id = engine::Log::AddCallback([&](const std::string& m, const std::string&, engine::LogLevel l) {
        if (l >= engine::LogLevel::Error) errors.push_back(m);
    });
    auto& cache = TextureCache::inst();
    // The size is read from the header: nothing is rasterised to learn it.
    EXPECT_EQ(cache.NaturalSize(huge).x, 30000);
    EXPECT_EQ(cache.Image(huge, 0, 0, false), nullptr);
    EXPECT_EQ(cache.Image(huge, 20000, 20000, false), nullptr);
    EXPECT_EQ(cache.Image(fat, 0, 0, false), nullptr);
    EXPECT_EQ(cache.NaturalSize(fat).x, 0);
    // Drawn at a sane size, even the big picture is fine; so is a small one.
    EXPECT_NE(cache.Image(huge, 64, 64, false), nullptr);
    EXPECT_NE(cache.Image(small, 0, 0, false), nullptr);
    engine::Log::RemoveCallback(id);
    EXPECT_GE(errors.size(), 3u);
    fs::remove_all(dir);
}

}  // namespace gui
