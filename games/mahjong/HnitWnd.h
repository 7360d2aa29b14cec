#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

namespace gui {
class Controller;
class GObject;
}  // namespace gui

// The tool offer: one use of a tool for 100 coins or a rewarded video, and
// the shuffle offered when no move is left.
class HnitWnd : public UIBase {
public:
    enum class HNIT_CLOSE_STATUS : int32_t {
        NONE = 0, BUY_USE_SHUFFLE = 1, BUY_USE_HNIT = 2, BUY_USE_BOOM = 3,
        SHUFFLE = 4, VIDEO_SHUFFLE = 5, VIDEO_HNIT = 6, VIDEO_BOOM = 7,
    };

    HnitWnd();
    ~HnitWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "HnitWnd"; }

    std::shared_ptr<gui::GObject> _Tex1, _Tex2, _Tex3, _CountTex;
    std::shared_ptr<gui::GObject> _BuyUse, _Shuffle, _VideoBuy;
    std::shared_ptr<gui::Controller> _Type;
    HNIT_CLOSE_STATUS _STATUS = HNIT_CLOSE_STATUS::NONE;
    int32_t _Kind = 0;

    // Sets the window up for an offer kind (0..4).
    void SetValue(int32_t kind);
    void ChangeLge() override;
    // What a page's coin purchase and video unlock give.
    static HNIT_CLOSE_STATUS BuyStatus(int32_t page);
    static HNIT_CLOSE_STATUS VideoStatus(int32_t page);

protected:
    bool OnOpen() override;
    bool OnShow() override;
    bool OnClose() override;

private:
    void Record(HNIT_CLOSE_STATUS s);
    std::shared_ptr<HnitWnd*> life_;
};
