/*
 * Lays out items in a scroll pane and reuses their objects through a pool keyed by item address. A
 * normal list has one child per item and places children by their real sizes. A virtual list
 * computes rectangles from one common item size and keeps children just for items in view;
 * UpdateVirtual rebuilds that set, and childItemIndex_ holds the item index of each child in the
 * same order. Layout settings only set dirty flags, which EnsureLayout acts on later. Clicks
 * travel from the item's listener to OnItemClick, which updates the selection and then raises the
 * list's own event.
 */
#include "gui/GList.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "gui/GButton.h"
#include "gui/ScrollPane.h"
#include "gui/UIPackage.h"

namespace gui {

GList::GList() {
    opaque_ = true;
    // The pane exists from here on, and the layout code uses scrollPane_ without a null check, so
    // the overflow must stay Scroll.
    SetOverflow(OverflowType::Scroll, ScrollType::Vertical);
}

void GList::SetLayout(ListLayoutType l) { layout_ = l; layoutDirty_ = virtualDirty_ = true; }
void GList::SetLineCount(int n) { lineCount_ = n; layoutDirty_ = virtualDirty_ = true; }
void GList::SetColumnCount(int n) { columnCount_ = n; layoutDirty_ = virtualDirty_ = true; }
void GList::SetLineGap(float g) { lineGap_ = g; layoutDirty_ = virtualDirty_ = true; }
void GList::SetColumnGap(float g) { columnGap_ = g; layoutDirty_ = virtualDirty_ = true; }

int GList::numItems() const { return virtual_ ? numItems_ : numChildren(); }

GObjectPtr GList::GetFromPool(const std::string& url) {
    // The normalised address is the pool key. It is stored on the object too, so ReturnToPool
    // files it under the same key.
    std::string u = UIPackage::NormalizeURL(url.empty() ? defaultItem_ : url);
    auto& v = pool_[u];
    if (!v.empty()) {
        GObjectPtr o = v.back();
        v.pop_back();
        return o;
    }
    GObjectPtr o = UIPackage::CreateObjectFromURL(u);
    if (!o) return nullptr;
    ++created_;
    o->SetResourceURL(u);
    // Wired once, at creation: a reused object still has its listener, and a second one would
    // report each click twice.
    WireItem(o);
    return o;
}

void GList::ReturnToPool(const GObjectPtr& obj) {
    // Callers take the object out of the child list first; a pooled object must not also be a
    // child.
    if (!obj || obj->isDisposed()) return;
    pool_[obj->resourceURL()].push_back(obj);
}

GObjectPtr GList::AddItemFromPool(const std::string& url) {
    GObjectPtr o = GetFromPool(url);
    if (o) AddChild(o);
    layoutDirty_ = true;
    return o;
}

void GList::RemoveChildToPool(const GObjectPtr& obj) {
    RemoveChild(obj);
    ReturnToPool(obj);
    layoutDirty_ = true;
}

void GList::RemoveChildrenToPool() {
    while (numChildren() > 0) {
        GObjectPtr c = GetChildAt(numChildren() - 1);
        RemoveChildAt(numChildren() - 1);
        ReturnToPool(c);
    }
    childItemIndex_.clear();
    layoutDirty_ = true;
}

void GList::WireItem(const GObjectPtr& item) {
    // The item stores this listener and the list owns the item, so a strong pointer here would
    // form a cycle and keep both alive.
    std::weak_ptr<GObject> self = shared_from_this();
    GObject* raw = item.get();
    item->onClick().Add([self, raw](EventContext* ctx) {
        if (auto s = self.lock()) static_cast<GList*>(s.get())->OnItemClick(raw, ctx);
    });
}

void GList::OnItemClick(GObject* item, EventContext* ctx) {
    if (disposed_ || item->parentRaw() != this) return;
    int ci = GetChildIndex(item);
    int index = ChildIndexToItemIndex(ci);
    // The selection changes before the event goes out, so handlers already see the new index.
    if (selectionMode == ListSelectionMode::Single) SetSelectedIndex(index);
    EventContext c;
    c.type = EventType::ClickItem;
    c.sender = this;
    c.initiator = item;
    c.item = item;
    c.position = ctx ? ctx->position : Vec2{};
    c.clickListenerCount = ctx ? ctx->clickListenerCount : 0;
    c.data = item->name();
    onClickItem_.Call(&c);
}

void GList::SetSelectedIndex(int i) {
    if (disposed_) return;
    // Kept even when the item has no child now; UpdateVirtual selects its button when it scrolls
    // into view.
    selectedIndex_ = i;
    for (int c = 0; c < numChildren(); ++c) {
        if (auto b = std::dynamic_pointer_cast<GButton>(GetChildAt(c)))
            if (b->mode() != ButtonMode::Common) b->SetSelected(ChildIndexToItemIndex(c) == i);
    }
}

void GList::SetNumItems(int n) {
    if (disposed_) return;
    n = std::max(0, n);
    if (virtual_) {
        numItems_ = n;
        if (selectedIndex_ >= n) selectedIndex_ = -1;
        virtualDirty_ = true;
        UpdateVirtual(true);
        return;
    }
    while (numChildren() > n) {
        GObjectPtr c = GetChildAt(numChildren() - 1);
        RemoveChildAt(numChildren() - 1);
        ReturnToPool(c);
    }
    while (numChildren() < n) {
        if (!AddItemFromPool()) {
            engine::Log::Warning("gui: list \"" + name_ + "\" cannot make item " + defaultItem_);
            // Without the break the child count would not grow and the loop would not end.
            break;
        }
    }
    if (itemRenderer)
        for (int i = 0; i < numChildren(); ++i) itemRenderer(i, GetChildAt(i));
    layoutDirty_ = true;
    LayoutItems();
}

void GList::SetVirtual() {
    if (virtual_) return;
    // Existing children have no entry in childItemIndex_, so they go to the pool before the mode
    // changes.
    RemoveChildrenToPool();
    virtual_ = true;
    // Just the items in view are children, so measuring them would give too small a content size.
    scrollPane_->SetExternalContentSize(true);
    virtualDirty_ = true;
}

void GList::RefreshVirtualList() {
    virtualDirty_ = true;
    if (virtual_) UpdateVirtual(true);
}

Vec2 GList::ItemSize() {
    if (itemSize_.x <= 0 && itemSize_.y <= 0) {
        // One pooled object stands in for every item: its size is measured and kept. The object
        // goes back to the pool for the first real item.
        GObjectPtr probe = GetFromPool();
        if (probe) {
            itemSize_ = probe->size();
            ReturnToPool(probe);
        } else {
            itemSize_ = {100, 100};
        }
    }
    return itemSize_;
}

int GList::PerLine() {
    Vec2 s = ItemSize();
    switch (layout_) {
        case ListLayoutType::FlowHorizontal:
        case ListLayoutType::Pagination:
            if (columnCount_ > 0) return columnCount_;
            // n items need n - 1 gaps, so one gap is added to the width: (320 + 10) / (100 + 10)
            // gives 3. At least 1 keeps the divisions by this count valid.
            return std::max(1, static_cast<int>(std::floor((width_ + columnGap_) / (s.x + columnGap_))));
        case ListLayoutType::FlowVertical:
            if (lineCount_ > 0) return lineCount_;
            return std::max(1, static_cast<int>(std::floor((height_ + lineGap_) / (s.y + lineGap_))));
        default: return 1;
    }
}

int GList::PerPageLines() {
    Vec2 s = ItemSize();
    if (lineCount_ > 0) return lineCount_;
    return std::max(1, static_cast<int>(std::floor((height_ + lineGap_) / (s.y + lineGap_))));
}

Rect GList::ItemRect(int i) {
    Vec2 s = ItemSize();
    float w = s.x, h = s.y;
    switch (layout_) {
        case ListLayoutType::SingleColumn: return {0, static_cast<float>(i) * (h + lineGap_), w, h};
        case ListLayoutType::SingleRow: return {static_cast<float>(i) * (w + columnGap_), 0, w, h};
        case ListLayoutType::FlowHorizontal: {
            int per = PerLine();
            return {static_cast<float>(i % per) * (w + columnGap_), static_cast<float>(i / per) * (h + lineGap_), w, h};
        }
        case ListLayoutType::FlowVertical: {
            int per = PerLine();
            // Here a line runs down, so quotient and remainder swap roles: with 3 per line, item 7
            // is in column 2, row 1.
            return {static_cast<float>(i / per) * (w + columnGap_), static_cast<float>(i % per) * (h + lineGap_), w, h};
        }
        case ListLayoutType::Pagination: {
            int cols = PerLine(), rows = PerPageLines();
            int perPage = cols * rows;
            // With 3 columns and 2 rows, item 8 is on page 1 at place 2: column 2, row 0.
            int page = i / perPage, in = i % perPage;
            return {static_cast<float>(page) * width_ + static_cast<float>(in % cols) * (w + columnGap_),
                    static_cast<float>(in / cols) * (h + lineGap_), w, h};
        }
    }
    return {};
}

void GList::LayoutItems() {
    if (!layoutDirty_ || virtual_) return;
    layoutDirty_ = false;
    float x = 0, y = 0, lineSize = 0;
    int inLine = 0, page = 0, lineInPage = 0;
    for (int i = 0; i < numChildren(); ++i) {
        GObjectPtr c = GetChildAt(i);
        if (!c->internalVisible()) continue;
        float w = c->width(), h = c->height();
        switch (layout_) {
            case ListLayoutType::SingleColumn:
                c->SetXY(c->x() * 0, y);
                y += h + lineGap_;
                break;
            case ListLayoutType::SingleRow:
                c->SetXY(x, 0);
                x += w + columnGap_;
                break;
            case ListLayoutType::FlowHorizontal:
            case ListLayoutType::Pagination: {
                // inLine > 0 lets an item wider than the list stand alone on its line instead of
                // wrapping from an empty one. At width 320 with gap 10 and 100 wide items, the
                // third ends at exactly 320 and fits; the fourth wraps.
                bool full = (columnCount_ > 0 && inLine >= columnCount_) || (columnCount_ <= 0 && inLine > 0 && x + w > width_);
                if (full) {
                    x = 0;
                    y += lineSize + lineGap_;
                    lineSize = 0;
                    inLine = 0;
                    ++lineInPage;
                    if (layout_ == ListLayoutType::Pagination &&
                        ((lineCount_ > 0 && lineInPage >= lineCount_) || (lineCount_ <= 0 && y + h > height_))) {
                        ++page;
                        y = 0;
                        lineInPage = 0;
                    }
                }
                c->SetXY(x + static_cast<float>(page) * width_, y);
                x += w + columnGap_;
                lineSize = std::max(lineSize, h);
                ++inLine;
                break;
            }
            case ListLayoutType::FlowVertical: {
                bool full = (lineCount_ > 0 && inLine >= lineCount_) || (lineCount_ <= 0 && inLine > 0 && y + h > height_);
                if (full) {
                    y = 0;
                    x += lineSize + columnGap_;
                    lineSize = 0;
                    inLine = 0;
                }
                c->SetXY(x, y);
                y += h + lineGap_;
                lineSize = std::max(lineSize, w);
                ++inLine;
                break;
            }
        }
    }
    Rect b = ContentBounds();
    // Rounded up to whole pages: 700 wide in a 320 wide list gives 960.
    if (layout_ == ListLayoutType::Pagination) b.w = std::ceil(b.w / std::max(1.f, width_)) * width_;
    scrollPane_->SetExternalContentSize(true);
    scrollPane_->SetContentSize(b.w, b.h);
}

void GList::UpdateVirtual(bool forceRender) {
    if (!virtual_) return;
    virtualDirty_ = false;
    // Content size from the last item.
    float cw = 0, ch = 0;
    if (numItems_ > 0) {
        if (layout_ == ListLayoutType::Pagination) {
            int perPage = PerLine() * PerPageLines();
            int pages = (numItems_ + perPage - 1) / perPage;
            cw = static_cast<float>(pages) * width_;
            ch = height_;
        } else {
            // Two items are enough: the last one reaches furthest along the list, the end of the
            // first line furthest across it. For 7 items at 3 per line these are 6 and 2.
            for (int i : {numItems_ - 1, std::min(numItems_ - 1, PerLine() - 1)}) {
                Rect r = ItemRect(i);
                cw = std::max(cw, r.x + r.w);
                ch = std::max(ch, r.y + r.h);
            }
        }
    }
    scrollPane_->SetContentSize(cw, ch);
    Rect view{scrollPane_->posX(), scrollPane_->posY(), width_, height_};
    // The range of items in view: the line of the first to the line of the last.
    std::vector<int> want;
    for (int i = 0; i < numItems_; ++i) {
        Rect r = ItemRect(i);
        // Items that just touch the edge of the view do not count. Indexes are added in rising
        // order, which binary_search below relies on.
        if (r.x + r.w > view.x && r.x < view.x + view.w && r.y + r.h > view.y && r.y < view.y + view.h) want.push_back(i);
        else if (!want.empty() && layout_ != ListLayoutType::Pagination && layout_ != ListLayoutType::FlowVertical && r.y >= view.y + view.h && r.x >= view.x)
            break;
    }
    // Keep the objects of items still in view; the rest go back to the pool.
    std::map<int, GObjectPtr> keep;
    for (int c = numChildren() - 1; c >= 0; --c) {
        int idx = c < static_cast<int>(childItemIndex_.size()) ? childItemIndex_[static_cast<size_t>(c)] : -1;
        GObjectPtr obj = GetChildAt(c);
        RemoveChildAt(c);
        if (idx >= 0 && std::binary_search(want.begin(), want.end(), idx) && !keep.count(idx)) keep[idx] = obj;
        else ReturnToPool(obj);
    }
    childItemIndex_.clear();
    for (int idx : want) {
        GObjectPtr obj;
        bool fresh = false;
        auto it = keep.find(idx);
        if (it != keep.end()) {
            obj = it->second;
        } else {
            obj = GetFromPool();
            // A pooled object may still show another item, so it is rendered even when forceRender
            // is false; kept objects are not.
            fresh = true;
        }
        if (!obj) break;
        AddChild(obj);
        // Added together with the child, so position c in one list matches position c in the
        // other.
        childItemIndex_.push_back(idx);
        Rect r = ItemRect(idx);
        obj->SetXY(r.x, r.y);
        if ((fresh || forceRender) && itemRenderer) itemRenderer(idx, obj);
        if (auto b = std::dynamic_pointer_cast<GButton>(obj))
            if (b->mode() != ButtonMode::Common) b->SetSelected(idx == selectedIndex_);
    }
}

void GList::EnsureLayout() {
    if (virtual_) {
        // Only a scroll, a resize or a change of items brings new items into view.
        Vec2 pos{scrollPane_->posX(), scrollPane_->posY()};
        if (!virtualDirty_ && pos == lastViewPos_ && size() == lastViewSize_) return;
        UpdateVirtual(false);
        // Read again after the update, so a scroll position it changed does not trigger another
        // one.
        lastViewPos_ = {scrollPane_->posX(), scrollPane_->posY()};
        lastViewSize_ = size();
    } else {
        LayoutItems();
    }
}

// The result is a child index; in a virtual list ChildIndexToItemIndex turns it into an item
// index.
int GList::GetFirstChildInView() {
    EnsureLayout();
    for (int i = 0; i < numChildren(); ++i)
        if (scrollPane_->IsChildInView(GetChildAt(i).get())) return i;
    return -1;
}

int GList::ChildIndexToItemIndex(int ci) const {
    if (!virtual_) return ci;
    if (ci < 0 || ci >= static_cast<int>(childItemIndex_.size())) return -1;
    return childItemIndex_[static_cast<size_t>(ci)];
}

int GList::ItemIndexToChildIndex(int ii) const {
    if (!virtual_) return ii;
    for (size_t i = 0; i < childItemIndex_.size(); ++i)
        if (childItemIndex_[i] == ii) return static_cast<int>(i);
    return -1;
}

void GList::ScrollToView(int index, bool ani, bool setFirst) {
    if (disposed_) return;
    Rect r;
    if (virtual_) {
        if (index < 0 || index >= numItems_) return;
        // The content size must be current before the pane scrolls to an item that may have no
        // object yet, which is why its rectangle is computed.
        UpdateVirtual(false);
        r = ItemRect(index);
    } else {
        LayoutItems();
        GObjectPtr c = GetChildAt(index);
        if (!c) return;
        r = {c->x(), c->y(), c->width(), c->height()};
    }
    scrollPane_->ScrollToView(r, ani, setFirst);
    // A jump needs its new items at once; an animated scroll gets them through EnsureLayout. This
    // does nothing in a normal list.
    if (!ani) UpdateVirtual(false);
}

void GList::ResizeToFit(int itemCount, float minSize) {
    EnsureLayout();
    if (itemCount <= 0) {
        if (layout_ == ListLayoutType::SingleRow) SetWidth(minSize);
        else SetHeight(minSize);
        return;
    }
    if (virtual_) {
        // Capped at the items there are: 5 wanted of 3 measures index 2. An empty list is sized
        // for one item.
        Rect r = ItemRect(std::min(itemCount, std::max(1, numItems_)) - 1);
        if (layout_ == ListLayoutType::SingleRow || layout_ == ListLayoutType::FlowVertical) SetWidth(std::max(minSize, r.x + r.w));
        else SetHeight(std::max(minSize, r.y + r.h));
        return;
    }
    GObjectPtr last = GetChildAt(std::min(itemCount, numChildren()) - 1);
    if (!last) return;
    if (layout_ == ListLayoutType::SingleRow || layout_ == ListLayoutType::FlowVertical) SetWidth(std::max(minSize, last->x() + last->width()));
    else SetHeight(std::max(minSize, last->y() + last->height()));
}

void GList::HandleSizeChanged() {
    GComponent::HandleSizeChanged();
    layoutDirty_ = virtualDirty_ = true;
}

void GList::Dispose() {
    if (disposed_) return;
    itemRenderer = nullptr;
    onClickItem_.Clear();
    // Pooled objects are not children, so the base class would not dispose them. With the map
    // moved out first, the loop does not depend on pool_ staying unchanged.
    auto pools = std::move(pool_);
    pool_.clear();
    for (auto& [k, v] : pools)
        for (auto& o : v) o->Dispose();
    GComponent::Dispose();
}

}  // namespace gui
