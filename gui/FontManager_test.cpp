#include "gui/FontManager.h"

#include "gui/GTextField.h"
#include "gui/GuiTestHost.h"

namespace gui {

// Fallback faces open only for the scripts a text contains, each size once;
// what a text lays out with does not depend on what opened before it.
TEST_F(GuiTest, FallbackFacesOpenOnlyForTheScriptsUsed) {
    auto& fm = FontManager::inst();
    auto layout = [&](const std::string& text, int size) {
        auto t = std::make_shared<GTextField>();
        t->SetFontSize(size);
        t->SetText(text);
        root->AddChild(t);
        return t;
    };
    // Sizes no other test uses, so the counts start from nothing.
    int before = fm.opens();
    auto latin = layout("Tasks 12/30 Coins", 41);
    EXPECT_EQ(fm.opens() - before, 1);   // the default face only
    before = fm.opens();
    auto cjk = layout("任务 Tasks", 41);
    int cjkOpens = fm.opens() - before;
    EXPECT_GE(cjkOpens, 1);
    before = fm.opens();
    auto again = layout("每日 Daily", 41);
    EXPECT_EQ(fm.opens(), before);       // open already
    before = fm.opens();
    layout("Tasks", 43);
    EXPECT_EQ(fm.opens() - before, 1);
    // The same mixed text at a fresh size: the same faces, widths and runs.
    auto fresh = layout("任务 Tasks", 42);
    auto& a = cjk->layout().lines.at(0).runs;
    auto& b = fresh->layout().lines.at(0).runs;
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].text, b[i].text);
        EXPECT_EQ(a[i].face->file, b[i].face->file);
        EXPECT_NE(b[i].face->font, nullptr);
    }
    EXPECT_NE(a[0].face->file, latin->layout().lines.at(0).runs.at(0).face->file);
}

}  // namespace gui
