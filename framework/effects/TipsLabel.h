#pragma once
#include <memory>
#include <string>
#include <vector>

namespace gui { class GComponent; class GObject; class Transition; }

// A tip that plays its "show" animation with a localised text.
class TipsLabel {
public:
    std::shared_ptr<gui::GComponent> _Com;
    std::shared_ptr<gui::Transition> _Show;
    std::shared_ptr<gui::GObject> _Title;

    explicit TipsLabel(const std::shared_ptr<gui::GComponent>& com);
    // Title = the text of key txt; plays "show".
    void SetTip(const std::string& txt);
    // Title = the format txt filled with strs (when given), else the text of
    // txt. A long tip stays (alpha 1); a short one plays "show". An empty txt
    // stops "show" and hides the tip.
    void SetTip(const std::string& txt, bool isLong, const std::vector<std::string>* strs);
};
