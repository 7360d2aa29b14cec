/*
 * Exercises the list on a sample package. A virtual list of 1000 items is laid out, jumped and
 * dragged while the count of item objects must stay small, and plain lists check where three
 * layouts put their third item. The virtual checks on children follow a call to Frames, while the
 * plain lists are laid out by hand.
 */
#include <set>

#include "gui/GList.h"
#include "gui/GuiTestHost.h"
#include "gui/ScrollPane.h"
#include "gui/UIPackage.h"

namespace gui {

TEST_F(GuiTest, VirtualListMakesOnlyVisibleItems) {
    ASSERT_NE(UIPackage::AddPackage("UI/Sample"), nullptr);
    auto list = std::make_shared<GList>();
    list->SetSize(500, 300);
    list->SetLineGap(16);
    list->SetDefaultItem(UIPackage::GetItemURL("Sample", "ListItem"));  // 84 high: 100 per line
    root->AddChild(list);
    std::set<int> rendered;
    list->itemRenderer = [&](int i, GObjectPtr item) {
        rendered.insert(i);
        item->SetText("Item " + std::to_string(i));
    };
    list->SetVirtual();
    list->SetNumItems(1000);
    Frames(1);
    EXPECT_EQ(list->numItems(), 1000);
    // Items start at 0, 100 and 200; the fourth would start at 300, just past the 300 high view.
    EXPECT_EQ(list->numChildren(), 3);
    EXPECT_LE(list->createdItems(), 5);
    EXPECT_EQ(rendered, (std::set<int>{0, 1, 2}));
    // The gap lies only between items, so the last of the 1000 lines lacks its 16.
    EXPECT_FLOAT_EQ(list->scrollPane()->contentHeight(), 1000 * 100 - 16);

    list->ScrollToView(500, false, true);
    Frames(1);
    EXPECT_FLOAT_EQ(list->scrollPane()->posY(), 50000);
    EXPECT_EQ(list->ChildIndexToItemIndex(0), 500);
    EXPECT_EQ(list->GetChildAt(0)->text(), "Item 500");
    EXPECT_LE(list->createdItems(), 5);

    // A drag scrolls, and a tap on an item reports the item.
    int clicked = -1;
    // Children are reused while scrolling, so a child index has to be turned into an item index.
    list->onClickItem().Add([&](EventContext* c) { clicked = list->ChildIndexToItemIndex(list->GetChildIndex(c->item)); });
    Tap(100, 150);
    // With the scroll at 50000, y 150 is content 50150, inside item 501 (50100 to 50184).
    EXPECT_EQ(clicked, 501);
    host->PointerDown(100, 250);
    host->PointerMove(100, 200);
    host->PointerMove(100, 50);
    host->PointerUp(100, 50);
    Frames(1);
    // The pointer went up from 250 to 50, which adds 200 to 50000.
    EXPECT_NEAR(list->scrollPane()->posY(), 50200, 1);
    EXPECT_EQ(clicked, 501);  // the drag was no click
    EXPECT_LE(list->createdItems(), 6);
}

TEST_F(GuiTest, ListLayoutsPlaceItems) {
    ASSERT_NE(UIPackage::AddPackage("UI/Sample"), nullptr);
    struct Case { ListLayoutType layout; int cols; Vec2 third; };
    const Case cases[] = {
        {ListLayoutType::SingleColumn, 0, {0, 168}},
        {ListLayoutType::SingleRow, 0, {1000, 0}},
        {ListLayoutType::FlowHorizontal, 2, {0, 84}},
    };
    for (auto& c : cases) {
        auto list = std::make_shared<GList>();
        list->SetSize(1000, 400);
        list->SetLayout(c.layout);
        list->SetColumnCount(c.cols);
        list->SetDefaultItem("ui://Sample/ListItem");
        list->SetNumItems(4);
        list->EnsureLayout();
        SCOPED_TRACE(static_cast<int>(c.layout));
        EXPECT_EQ(list->GetChildAt(2)->xy(), c.third);
        list->Dispose();
    }
}

}  // namespace gui
