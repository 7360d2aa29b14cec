#include <SDL.h>

#include <vector>

#include "gui/GButton.h"
#include "gui/GuiTestHost.h"
#include "gui/TextureCache.h"
#include "gui/Transition.h"
#include "gui/UIPackage.h"

namespace gui {

namespace {
// Colour of the screenshot surface at a design pixel.
SDL_Color pixel(SDL_Surface* s, int x, int y) {
    auto* p = static_cast<uint32_t*>(s->pixels) + y * (s->pitch / 4) + x;
    SDL_Color c;
    SDL_GetRGBA(*p, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}
}  // namespace

// The sample package drawn over the base look; the PNG is looked at by hand.
TEST_F(GuiTest, SamplePackageRenders) {
    ASSERT_NE(UIPackage::AddPackage("UI/Sample"), nullptr);
    EXPECT_TRUE(UIPackage::GetByName("Sample")->errors().empty());
    EXPECT_TRUE(UIPackage::GetByName("Common")->errors().empty());
    auto main = UIPackage::CreateObject("Sample", "Main");
    ASSERT_NE(main, nullptr);
    root->AddChild(main);
    Frames(2);
    std::string f = Shot("gui_sample.png");
    EXPECT_TRUE(std::filesystem::exists(f));
    SDL_Surface* s = host->surface();
    // The background is the deep blue-violet gradient, not the clear colour.
    SDL_Color top = pixel(s, 10, 10);
    EXPECT_LT(top.r, 60);
    EXPECT_GT(top.b, 90);
    // The panel body is light.
    SDL_Color panel = pixel(s, 360, 470);
    EXPECT_GT(panel.r, 200);
    EXPECT_GT(panel.g, 200);
}

// Stretched images are kept from the second frame on; what they draw must
// not differ from the stretch made while drawing, nor outlive their source.
TEST_F(GuiTest, RepeatedFramesDrawTheSamePixels) {
    ASSERT_NE(UIPackage::AddPackage("UI/Sample"), nullptr);
    auto main = UIPackage::CreateObject("Sample", "Main");
    ASSERT_NE(main, nullptr);
    root->AddChild(main);
    Frames(2);
    SDL_Surface* s = host->surface();
    auto draw = [&] {
        host->engine().InvalidateFrame();  // drawn even though nothing changed
        host->engine().Draw();
        SDL_RenderFlush(TextureCache::inst().renderer());
        return std::vector<uint32_t>(static_cast<uint32_t*>(s->pixels), static_cast<uint32_t*>(s->pixels) + s->h * (s->pitch / 4));
    };
    auto first = draw();
    auto second = draw();
    auto third = draw();
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(first == third);
    // A cleared cache loads its images again; the pixels stay the same.
    TextureCache::inst().Clear();
    auto reloaded = draw();
    draw();
    EXPECT_TRUE(first == reloaded);
    EXPECT_TRUE(first == draw());
}

}  // namespace gui
