#pragma once
#include <memory>
#include <string>
#include <vector>

#include "gui/EventListener.h"

namespace gui {

class GComponent;

// Named pages of a component; switching a page re-applies every child's gears
// that name this controller.
class Controller : public std::enable_shared_from_this<Controller> {
public:
    Controller(GComponent* owner, std::string name) : owner_(owner), name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    int selectedIndex() const { return selectedIndex_; }
    // Out of range is ignored (with a log line); the same page does nothing.
    void SetSelectedIndex(int index);
    std::string selectedPage() const;
    void SetSelectedPage(const std::string& pageName);
    int previsousIndex() const { return previousIndex_; }
    int previousIndex() const { return previousIndex_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const std::string& GetPageName(int index) const;
    int GetPageIndex(const std::string& pageName) const;   // -1 when missing
    bool HasPage(const std::string& pageName) const { return GetPageIndex(pageName) >= 0; }
    void AddPage(const std::string& pageName);
    // Sets the page without running gears or listeners (building).
    void SetSelectedIndexSilently(int index);
    EventListener& onChanged() { return onChanged_; }
    GComponent* owner() const { return owner_; }
    void Detach() { owner_ = nullptr; onChanged_.Clear(); }

private:
    GComponent* owner_;
    std::string name_;
    std::vector<std::string> pages_;
    int selectedIndex_ = 0;
    int previousIndex_ = -1;
    EventListener onChanged_;
};

}  // namespace gui
