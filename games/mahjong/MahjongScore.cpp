/*
 * Counts a level's time in whole seconds and turns it into a star rating, the look of the star
 * buttons and the fill of the bar. Start must run before the updates, because it sets the limits
 * and zeroes the counters that Display compares. Limits, time and stars also go to GlobalData,
 * where the result window reads them.
 */
#include "games/mahjong/MahjongScore.h"

#include "framework/ui/GObjectExtension.h"
#include "games/mahjong/GlobalData.h"
#include "games/mahjong/MahjongWnd.h"
#include "games/mahjong/model/MahjongData.h"
#include "games/mahjong/model/StaticTool.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GProgressBar.h"
#include "gui/GTextField.h"
#include "gui/Transition.h"

namespace Mahjong {

MahjongScore::MahjongScore(MahjongWnd& wnd) : life_(std::make_shared<MahjongScore*>(this)) {
    auto com = wnd._Wnd();
    auto up = com && com->GetChild("_Uper") ? com->GetChild("_Uper")->asCom() : nullptr;
    if (!up) return;
    if (auto o = up->GetChild("_Time")) _TimeTex = o->asTextField();
    for (int i = 0; i < 3; ++i)
        if (auto o = up->GetChild("_Star" + std::to_string(i))) _Stars[static_cast<size_t>(i)] = o->asButton();
    if (auto o = up->GetChild("_Bar")) _Bar = o->asProgress();
    if (_Bar)
        if (auto c = _Bar->asCom())
            if (auto title = c->GetChild("title")) title->SetVisible(false);
}

// In both modes the two-star limit is twice the three-star limit and the total is twice that
// again. With 36 pairs and 4 layers, normal mode gives 200, 400 and 800 seconds, the others 164,
// 328 and 656.
MahjongScore::Limits MahjongScore::LimitsFor(bool normal, int32_t p, int32_t a) {
    if (normal) return {5 * (p + a), 10 * (p + a), 20 * (p + a)};
    return {5 * a + 4 * p, 8 * p + 10 * a, 16 * p + 20 * a};
}

// The limits are exclusive: with 200 and 400, second 199 earns three stars, second 200 two and
// second 400 one.
int32_t MahjongScore::StarsAt(int32_t seconds, int32_t three, int32_t two) {
    if (seconds < three) return 3;
    if (seconds < two) return 2;
    return 1;
}

void MahjongScore::Start() {
    MahjongData& data = MahjongData::_Inst();
    int32_t layers = 0;
    // The limits depend on the board in MahjongData, so it must already hold the new level;
    // _StartGame starts the board before this.
    for (int32_t l = 0; l < 9; ++l)
        if (!data.IsEmptyLayer(l)) ++layers;
    const Limits lim = LimitsFor(GlobalData::_GAME_STATUS == GAME_STATUS::NORMAL, data._gameData._Number / 2, layers);
    GlobalData::_ThreeStarTime = lim.three;
    GlobalData::_TwoStarTime = lim.two;
    _TotalTime = lim.total;
    t = 0;
    GlobalData::_Time = 0;
    star = 0;
    _Tick = 0;
    // With star at 0, this first call cannot play the loss of a star left over from the level
    // before.
    Display();
    if (_Bar) {
        _Bar->SetMax(1);
        _Bar->SetValue(1);
    }
    // A selected button stands for a lost star, so all are deselected for the new level.
    for (auto& s : _Stars)
        if (s) s->SetSelected(false);
    if (_Stars[0]) _MText(_Stars[0], "Complete");
    if (_Stars[1]) _Stars[1]->SetTitle(StaticTool::_STime(GlobalData::_TwoStarTime));
    if (_Stars[2]) _Stars[2]->SetTitle(StaticTool::_STime(GlobalData::_ThreeStarTime));
}

// Counts at most one second per call and drops what exceeds 1000, so a single tick of 2500 moves
// the clock by one.
void MahjongScore::OnUpdate(int32_t tick) {
    _Tick += tick;
    if (_Tick < 1000) return;
    _Tick = 0;
    ++t;
    GlobalData::_Time = t;
    Display();
}

void MahjongScore::Display() {
    if (_TimeTex) _TimeTex->SetText(StaticTool::_STime(t));
    const int32_t three = GlobalData::_ThreeStarTime, two = GlobalData::_TwoStarTime;
    std::weak_ptr<MahjongScore*> life = life_;
    // Marks star i as lost once its transition ends, or at once if it has none. The weak handles
    // let the transition outlive this object or the button.
    auto lose = [life](int i) {
        auto p = life.lock();
        if (!p || !*p) return;
        auto s = (*p)->_Stars[static_cast<size_t>(i)];
        if (!s) return;
        std::weak_ptr<gui::GButton> weak = s;
        auto tr = s->asCom() ? s->asCom()->GetTransition("t0") : nullptr;
        auto done = [weak] {
            if (auto b = weak.lock()) b->SetSelected(true);
        };
        if (tr) tr->Play(done);
        else done();
    };
    if (t < three) {
        star = 3;
    } else if (t < two) {
        // star still holds the rating of the previous call, so the loss plays only on the second
        // that crosses the limit.
        if (star == 3) lose(2);
        star = 2;
        // The added 0.5 keeps this half of the bar's way in the upper part: with limits 200 and
        // 400 it goes from 1 at second 200 towards 0.5 at second 400, where the next branch takes
        // over with (800 - 400) / 800.
        if (_Bar && two > 0) _Bar->TweenValue(static_cast<float>(two - t) / two + 0.5f, 0.5f);
    } else {
        if (star == 2) lose(1);
        star = 1;
        if (_Bar && _TotalTime > 0) {
            const float c = static_cast<float>(_TotalTime - t) / _TotalTime;
            // Past the total time the bar stays where it is while the clock runs on.
            if (c >= 0) _Bar->TweenValue(c, 0.5f);
        }
    }
    GlobalData::_Star = star;
}

}  // namespace Mahjong
