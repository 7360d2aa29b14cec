#include <SDL.h>

#include "gui/GButton.h"
#include "gui/GuiTestHost.h"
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

}  // namespace gui
