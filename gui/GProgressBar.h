#pragma once
#include "gui/GComponent.h"

namespace gui {

enum class ProgressTitleType : int { Percent = 0, ValueAndMax = 1, Value = 2, Max = 3 };

// Its "bar" child grows with the value (a filled image fills instead), and
// its "title" child shows the value as chosen by titleType.
class GProgressBar : public GComponent {
public:
    const char* typeName() const override { return "progressbar"; }
    double min() const { return min_; }
    void SetMin(double v);
    double max() const { return max_; }
    void SetMax(double v);
    double value() const { return value_; }
    void SetValue(double v);
    ProgressTitleType titleType() const { return titleType_; }
    void SetTitleType(ProgressTitleType t);
    // Tweens the shown value to v (linear); the value itself is set at once.
    GTweenerPtr TweenValue(double v, float duration);
    // The value currently drawn (differs from value() while tweening).
    double shownValue() const { return shown_; }
    void Update(double shown);

protected:
    void HandleSizeChanged() override;

private:
    double min_ = 0, max_ = 100, value_ = 50, shown_ = 50;
    ProgressTitleType titleType_ = ProgressTitleType::Percent;
    float barMaxWidth_ = -1, barMaxHeight_ = -1;
    float barMaxWidthDelta_ = 0, barMaxHeightDelta_ = 0;
};

}  // namespace gui
