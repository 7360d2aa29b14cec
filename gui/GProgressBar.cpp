/*
 * Keeps a value within limits and draws it on optional children named "title", "bar" and "bar_v".
 * Setters store their input and pass through Update, which computes the filled ratio and applies
 * it to whichever children exist. value_ is the value asked for and shown_ the one last drawn;
 * they part while a tween runs.
 */
#include "gui/GProgressBar.h"

#include <algorithm>
#include <cmath>

#include "gui/GImage.h"
#include "gui/GTween.h"

namespace gui {

void GProgressBar::SetMin(double v) { if (!disposed_) { min_ = v; Update(value_); } }
void GProgressBar::SetMax(double v) { if (!disposed_) { max_ = v; Update(value_); } }

void GProgressBar::SetValue(double v) {
    if (disposed_) return;
    // A progress tween still running would go on to overwrite the new value.
    GTween::Kill(static_cast<const void*>(this), false, TweenPropType::Progress);
    value_ = v;
    Update(v);
}

void GProgressBar::SetTitleType(ProgressTitleType t) {
    if (disposed_) return;
    titleType_ = t;
    Update(shown_);
}

GTweenerPtr GProgressBar::TweenValue(double v, float duration) {
    // Starts from what is drawn, so a tween replacing another goes on without a jump.
    double from = shown_;
    GTween::Kill(static_cast<const void*>(this), false, TweenPropType::Progress);
    value_ = v;
    return GTween::To(static_cast<float>(from), static_cast<float>(v), duration)
        ->SetEase(EaseType::Linear)
        ->SetTarget(shared_from_this(), TweenPropType::Progress);
}

void GProgressBar::Update(double shown) {
    if (disposed_) return;
    shown_ = shown;
    double range = max_ - min_;
    // An empty or reversed range gives 0 and avoids a division by zero. With limits 0 and 200, a
    // shown 50 gives 0.25.
    float ratio = range > 0 ? static_cast<float>(std::clamp((shown - min_) / range, 0.0, 1.0)) : 0.f;
    if (auto title = GetChild("title")) {
        std::string s;
        auto num = [](double d) { return std::to_string(static_cast<long long>(std::llround(d))); };
        switch (titleType_) {
            case ProgressTitleType::Percent: s = num(ratio * 100.0) + "%"; break;
            case ProgressTitleType::ValueAndMax: s = num(shown) + "/" + num(max_); break;
            case ProgressTitleType::Value: s = num(shown); break;
            case ProgressTitleType::Max: s = num(max_); break;
        }
        title->SetText(s);
    }
    if (auto bar = GetChild("bar")) {
        // Negative means not measured yet: the bar's width at the first Update counts as full.
        if (barMaxWidth_ < 0) {
            barMaxWidth_ = bar->width();
            barMaxWidthDelta_ = width_ - barMaxWidth_;
        }
        auto img = bar->asImage();
        if (img && img->fillMethod() != FillMethod::None) img->SetFillAmount(ratio);
        else bar->SetWidth(std::round(barMaxWidth_ * ratio));
    }
    if (auto bar = GetChild("bar_v")) {
        if (barMaxHeight_ < 0) {
            barMaxHeight_ = bar->height();
            barMaxHeightDelta_ = height_ - barMaxHeight_;
        }
        auto img = bar->asImage();
        if (img && img->fillMethod() != FillMethod::None) img->SetFillAmount(ratio);
        else bar->SetHeight(std::round(barMaxHeight_ * ratio));
    }
}

void GProgressBar::HandleSizeChanged() {
    GComponent::HandleSizeChanged();
    // The gap stays constant: a 180 wide bar in a 200 wide control has 280 as full width at 300.
    if (barMaxWidth_ >= 0) barMaxWidth_ = width_ - barMaxWidthDelta_;
    if (barMaxHeight_ >= 0) barMaxHeight_ = height_ - barMaxHeightDelta_;
    if (barMaxWidth_ >= 0 || barMaxHeight_ >= 0) Update(shown_);
}

}  // namespace gui
