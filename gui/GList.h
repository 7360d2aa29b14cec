#pragma once
#include <functional>
#include <map>

#include "gui/GComponent.h"

namespace gui {

enum class ListLayoutType : int { SingleColumn = 0, SingleRow = 1, FlowHorizontal = 2, FlowVertical = 3, Pagination = 4 };
enum class ListSelectionMode : int { Single = 0, None = 1 };

// A scrolling list of items made from one item component. In virtual mode it
// keeps objects only for the items in view and renders them as they scroll in
// (items have the size of the default item).
class GList : public GComponent {
public:
    GList();
    const char* typeName() const override { return "list"; }
    using ItemRenderer = std::function<void(int index, GObjectPtr item)>;
    ItemRenderer itemRenderer;

    ListLayoutType layout() const { return layout_; }
    void SetLayout(ListLayoutType l);
    int lineCount() const { return lineCount_; }
    void SetLineCount(int n);
    int columnCount() const { return columnCount_; }
    void SetColumnCount(int n);
    float lineGap() const { return lineGap_; }
    void SetLineGap(float g);
    float columnGap() const { return columnGap_; }
    void SetColumnGap(float g);
    const std::string& defaultItem() const { return defaultItem_; }
    void SetDefaultItem(const std::string& url) { defaultItem_ = url; }
    ListSelectionMode selectionMode = ListSelectionMode::Single;

    int numItems() const;
    // Non-virtual: makes or removes item objects and renders every item.
    void SetNumItems(int n);
    void SetVirtual();
    bool isVirtual() const { return virtual_; }
    void RefreshVirtualList();

    GObjectPtr AddItemFromPool(const std::string& url = {});
    GObjectPtr GetFromPool(const std::string& url = {});
    void ReturnToPool(const GObjectPtr& obj);
    void RemoveChildToPool(const GObjectPtr& obj);
    void RemoveChildrenToPool();

    int selectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int i);
    EventListener& onClickItem() { return onClickItem_; }
    bool listensClick() const override { return !onClickItem_.isEmpty() || GComponent::listensClick(); }

    void ScrollToView(int index, bool ani = false, bool setFirst = false);
    int GetFirstChildInView();
    int ChildIndexToItemIndex(int childIndex) const;
    int ItemIndexToChildIndex(int itemIndex) const;
    // Sizes the list to show itemCount items (non-scrolling direction kept).
    void ResizeToFit(int itemCount, float minSize = 0);
    // The rectangle of an item in content space.
    Rect ItemRect(int index);

    void EnsureLayout() override;
    void Dispose() override;
    int createdItems() const { return created_; }

protected:
    void HandleSizeChanged() override;

private:
    void WireItem(const GObjectPtr& item);
    void OnItemClick(GObject* item, EventContext* ctx);
    void LayoutItems();
    void UpdateVirtual(bool forceRender);
    Vec2 ItemSize();
    int PerLine();
    int PerPageLines();
    ListLayoutType layout_ = ListLayoutType::SingleColumn;
    int lineCount_ = 0, columnCount_ = 0;
    float lineGap_ = 0, columnGap_ = 0;
    std::string defaultItem_;
    bool virtual_ = false;
    int numItems_ = 0;
    int selectedIndex_ = -1;
    bool layoutDirty_ = true;
    bool virtualDirty_ = true;
    Vec2 itemSize_;
    Vec2 lastViewPos_{-1, -1};
    Vec2 lastViewSize_;
    std::vector<int> childItemIndex_;   // virtual: the item index of each child
    std::map<std::string, std::vector<GObjectPtr>> pool_;
    EventListener onClickItem_;
    int created_ = 0;
};

}  // namespace gui
