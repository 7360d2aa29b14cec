#include <set>

#include "engine/Resources.h"
#include "gui/GTextField.h"
#include "gui/GuiTestHost.h"
#include "gui/UiTreeDump.h"
#include "gui/TextureCache.h"
#include "gui/UIPackage.h"

namespace gui {

TEST_F(GuiTest, TextFallsBackPerScriptAndIsNotRenderedAgain) {
    auto t = std::make_shared<GTextField>();
    t->SetFontSize(30);
    // The thirteen language names at once: every script finds a face.
    t->SetText("English 简体中文 繁體中文 日本語 한국어 Русский Deutsch Français Español Português العربية ไทย Türkçe");
    root->AddChild(t);
    const TextLayout& l = t->layout();
    ASSERT_EQ(l.lines.size(), 1u);
    std::set<void*> faces;
    for (auto& r : l.lines[0].runs) faces.insert(r.face);
    EXPECT_GE(faces.size(), 4u);   // Dosis, CJK, Arabic, Thai at least
    EXPECT_GT(t->width(), 600);
    int layouts = t->layoutCount();
    Shot("gui_text1.png");
    size_t textures = TextureCache::inst().size();
    Frames(3);
    Shot("gui_text2.png");
    EXPECT_EQ(t->layoutCount(), layouts);
    EXPECT_EQ(TextureCache::inst().size(), textures);
    t->SetText(t->text());  // the same text: nothing to do
    EXPECT_EQ(t->layoutCount(), layouts);
}

// Links also come as markup anchors, within other tags; neither shows as text.
TEST_F(GuiTest, RichTextAnchorsAreLinksNotText) {
    for (const char* text : {"rank [color=#FD6A06][b] <a href='event:xx'> 31 </a> [/b][/color]",
                             "rank <a href=\"event:xx\">31</a>"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TextLayout::StripUbb(text).find('<'), std::string::npos);
        auto t = std::make_shared<GTextField>();
        t->SetUbbEnabled(true);
        t->SetText(text);
        root->AddChild(t);
        ASSERT_EQ(t->layout().links.size(), 1u);
        EXPECT_EQ(t->layout().links[0].href, "event:xx");
        t->RemoveFromParent();
    }
    // Not an anchor: kept as it is written.
    EXPECT_EQ(TextLayout::StripUbb("a <b> c <a href=x> d"), "a <b> c <a href=x> d");
}

TEST_F(GuiTest, RichTextLinksReportTheirAddress) {
    ASSERT_NE(UIPackage::AddPackage("UI/Sample"), nullptr);
    auto main = UIPackage::CreateObject("Sample", "Main")->asCom();
    root->AddChild(main);
    auto rich = main->GetChild("rich")->asTextField();
    EXPECT_EQ(TextLayout::StripUbb(rich->text()).find('['), std::string::npos);
    ASSERT_EQ(rich->layout().links.size(), 1u);
    std::string href;
    main->onClickLink().Add([&](EventContext* c) { href = c->data; });
    const auto& link = rich->layout().links[0];
    // Find the link's spot on screen by scanning its line.
    Vec2 hit;
    for (float x = 0; x < rich->width(); x += 4)
        if (!rich->LinkAt({x, link.rect.y + link.rect.h / 2}).empty()) {
            hit = rich->LocalToGlobal({x + 4, link.rect.y + link.rect.h / 2});
            break;
        }
    Tap(hit.x, hit.y);
    EXPECT_EQ(href, "shop");

    // The inspector lists the tree with paths, rectangles, texts and pages.
    auto j = UiTreeDump::Dump(root);
    bool foundCoin = false, foundTab = false;
    for (auto& o : j["objects"]) {
        if (o["path"] == "/GRoot/Main/_CoinBtn/title") {
            foundCoin = true;
            EXPECT_EQ(o["text"], "1,250");
            EXPECT_EQ(o["type"], "text");
            EXPECT_TRUE(o["visible"].get<bool>());
            EXPECT_GT(o["rect"][0].get<float>(), 470);
        }
        if (o["path"] == "/GRoot/Main") foundTab = o["controllers"]["tab"] == "first";
    }
    EXPECT_TRUE(foundCoin);
    EXPECT_TRUE(foundTab);
    std::string file = std::string(PP_BINARY_DIR) + "/gui_tree.json";
    EXPECT_TRUE(UiTreeDump::Write(file));
}

}  // namespace gui
