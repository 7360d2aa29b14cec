/*
 * Tests package loading and checking on the shipped packages and on a deliberately broken one
 * written to a temporary folder. The loaded packages, the expectation list and the resource root
 * outlive a single test, so the tests that change the list or the root put them back at the end.
 * The last test drives a built component through its controllers, a tap and a resize.
 */
#include <fstream>

#include "engine/Resources.h"
#include "gui/Controller.h"
#include "gui/GButton.h"
#include "gui/GTextField.h"
#include "gui/GuiTestHost.h"
#include "gui/PackageChecker.h"
#include "gui/UIPackage.h"

namespace gui {

namespace fs = std::filesystem;

// Every shipped package loads without a schema error or a missing image,
// and what code looks up exists.
TEST_F(GuiTest, EveryShippedPackageChecksClean) {
    // Entries left by other code would be checked by CheckAll too, so the list starts empty.
    PackageChecker::ClearExpectations();
    PackageChecker::Expect({"Sample", "Main", {"_BtmPanel", "_BtmPanel.title", "_BtmPanel._CloseBtn", "_CoinBtn.icon"}, {"tab"}, {"up_in"}});
    auto problems = PackageChecker::CheckAll();
    for (auto& p : problems) ADD_FAILURE() << p;
    EXPECT_TRUE(problems.empty());
    // A missing look-up fails the check.
    PackageChecker::Expect({"Sample", "Main", {"_BtmPanel.nope"}, {"_CoinBtn:gone"}, {"down_out"}});
    // back() is the expectation just added, checked alone without loading everything again.
    auto missing = PackageChecker::CheckExpectation(PackageChecker::expectations().back());
    // One line each for the child "_BtmPanel.nope", the controller "_CoinBtn:gone" and the
    // transition "down_out".
    EXPECT_EQ(missing.size(), 3u);
    PackageChecker::ClearExpectations();
}

TEST_F(GuiTest, BrokenPackageIsReportedByFileComponentAndField) {
    fs::path dir = fs::temp_directory_path() / "gui_bad_assets";
    fs::remove_all(dir);
    fs::create_directories(dir / "UI" / "Bad");
    // The temporary stream closes at the end of the statement, so each file is complete on disk
    // before the package is read.
    auto write = [&](const std::string& name, const std::string& text) { std::ofstream(dir / "UI" / "Bad" / name) << text; };
    // Four faults in one manifest: no id, a dependency that climbs out of the assets folder, an
    // image whose file is never written, and an image claiming the id "Win" that Win.json also
    // takes.
    write("package.json", R"({"dependencies": ["../../outside"], "images": {"ghost": "UI/Bad/ghost.svg", "dup": {"id": "Win"}}})");
    write("Win.json", R"({"size": [100, "tall"], "children": [
        {"type": "image", "name": "pic", "src": "nothing"},
        {"type": "text", "name": "t", "fontSize": "big", "colour": "#FFFFFF"}]})");
    write("Broken.json", "{ not json");
    std::string oldRoot = engine::Resources::Root();
    // "UI/Bad" is resolved under the resource root, so the root has to move before AddPackage.
    engine::Resources::SetRoot(dir.string());
    UIPackage* p = UIPackage::AddPackage("UI/Bad");
    // Schema problems are collected in errors() and do not make the load fail; the assert guards
    // the uses of p below.
    ASSERT_NE(p, nullptr);
    // Matches part of a line, so the checks depend neither on the order of the errors nor on the
    // full wording.
    auto has = [&](const std::string& part) {
        for (auto& e : p->errors())
            if (e.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("package.json: id: missing"));
    EXPECT_TRUE(has("images.ghost: missing image file"));
    EXPECT_TRUE(has("duplicate item id \"Win\""));
    EXPECT_TRUE(has("Bad/Win.json: component Win: size: expected [x, y]"));
    EXPECT_TRUE(has("component Win: children[0] \"pic\": src: no image \"nothing\""));
    EXPECT_TRUE(has("children[1] \"t\": fontSize: expected a whole number"));
    EXPECT_TRUE(has("children[1] \"t\": colour: unknown field"));
    EXPECT_TRUE(has("Broken.json: not a JSON object"));
    EXPECT_TRUE(has("dependency \"../../outside\" lies outside the assets folder"));
    // Still usable: defaults stand in for what was wrong.
    auto win = UIPackage::CreateObject("Bad", "Win");
    ASSERT_NE(win, nullptr);
    // "big" was rejected as a font size, so the text field keeps its default of 24.
    EXPECT_EQ(win->asCom()->GetChild("t")->asTextField()->fontSize(), 24);
    UIPackage::RemovePackage("UI/Bad");
    UIPackage::RemovePackage("UI/Bad");  // twice is harmless
    EXPECT_EQ(UIPackage::CreateObject("Bad", "Win"), nullptr);
    // Later tests load the shipped packages through this root, so it must be restored.
    engine::Resources::SetRoot(oldRoot);
    fs::remove_all(dir);
}

TEST_F(GuiTest, PackageApiAndControllersFromFiles) {
    ASSERT_NE(UIPackage::AddPackage("UI/Sample"), nullptr);
    // Adding a loaded package again returns the same object instead of a second copy.
    EXPECT_EQ(UIPackage::AddPackage("UI/Sample"), UIPackage::GetByName("Sample"));
    // The URL carries the package's id, "sample", not its name, "Sample".
    EXPECT_EQ(UIPackage::GetItemURL("Sample", "ListItem"), "ui://sample/ListItem");
    EXPECT_EQ(UIPackage::GetItemURL("Sample", "Nope"), "");
    EXPECT_EQ(UIPackage::CreateObject("Sample", "Nope"), nullptr);
    EXPECT_EQ(UIPackage::CreateObject("NoSuchPackage", "Main"), nullptr);
    auto main = UIPackage::CreateObject("Sample", "Main")->asCom();
    // The "tab" controller's pages switch the text.
    auto tabText = main->GetChild("tabText");
    EXPECT_EQ(tabText->text(), "first page");
    // Pages can be chosen by name or by index; index 0 below leads back to the first page.
    main->GetController("tab")->SetSelectedPage("second");
    EXPECT_EQ(tabText->text(), "second page");
    main->GetController("tab")->SetSelectedIndex(0);
    EXPECT_EQ(tabText->text(), "first page");
    // A check button flips its look with its selection.
    auto toggle = main->GetChild("toggleOff")->asButton();
    // The tap is given in global coordinates, so main goes under the root before the point is
    // converted.
    root->AddChild(main);
    EXPECT_FALSE(toggle->selected());
    EXPECT_FALSE(toggle->GetChild("on")->internalVisible());
    // A point in the button's own coordinates, converted so that the test does not depend on where
    // Main places it.
    Vec2 c = toggle->LocalToGlobal({60, 32});
    Tap(c.x, c.y);
    EXPECT_TRUE(toggle->selected());
    EXPECT_TRUE(toggle->GetChild("on")->internalVisible());
    // Relations: the panel stays centred as the window narrows.
    main->SetSize(600, 1280);
    // Read with no frame stepped in between, so the relation has to act during SetSize itself.
    EXPECT_FLOAT_EQ(main->GetChild("_BtmPanel")->x(), 0);
    main->Dispose();
}

}  // namespace gui
