/*
 * Keeps a component's current page and announces changes to it. A change by index or by name ends
 * in SetSelectedIndex, which stores the new page, lets the owner re-apply itself and then calls
 * the listeners, so both already read the new index.
 */
#include "gui/Controller.h"

#include "engine/Log.h"
#include "gui/GComponent.h"

namespace gui {

void Controller::SetSelectedIndex(int index) {
    if (index < 0 || index >= pageCount()) {
        engine::Log::Warning("gui: controller \"" + name_ + "\" has no page " + std::to_string(index));
        return;
    }
    if (index == selectedIndex_) return;
    previousIndex_ = selectedIndex_;
    selectedIndex_ = index;
    // Holds a reference so that a callback dropping the last outside one cannot destroy this
    // object before onChanged_ runs. The controller must therefore be owned by a shared_ptr.
    auto keep = shared_from_this();
    if (owner_) owner_->ApplyController(this);
    EventContext ctx;
    ctx.type = EventType::Changed;
    onChanged_.Call(&ctx);
}

std::string Controller::selectedPage() const {
    if (selectedIndex_ < 0 || selectedIndex_ >= pageCount()) return {};
    return pages_[static_cast<size_t>(selectedIndex_)];
}

void Controller::SetSelectedPage(const std::string& pageName) {
    int i = GetPageIndex(pageName);
    if (i < 0) {
        engine::Log::Warning("gui: controller \"" + name_ + "\" has no page \"" + pageName + "\"");
        return;
    }
    SetSelectedIndex(i);
}

const std::string& Controller::GetPageName(int index) const {
    // Static because a reference is returned and must outlive the call.
    static const std::string empty;
    if (index < 0 || index >= pageCount()) return empty;
    return pages_[static_cast<size_t>(index)];
}

// With duplicate names the first page wins.
int Controller::GetPageIndex(const std::string& pageName) const {
    for (size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i] == pageName) return static_cast<int>(i);
    return -1;
}

void Controller::AddPage(const std::string& pageName) { pages_.push_back(pageName); }

// previousIndex_ keeps its old value here.
void Controller::SetSelectedIndexSilently(int index) {
    if (index >= 0 && index < pageCount()) selectedIndex_ = index;
}

}  // namespace gui
