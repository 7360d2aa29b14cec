/*
 * Fills a list with one button per entry of LgeMgr::Fonts and switches the language when one is
 * clicked. The renderer stores the language key in the button's data, and the list's click
 * listener reads it back from there, so the two must agree on its type.
 */
#include "shell/settings/LanguageWnd.h"

#include "engine/Log.h"
#include "framework/lang/LgeMgr.h"
#include "gui/GButton.h"
#include "gui/GComponent.h"
#include "gui/GList.h"
#include "gui/UIPackage.h"

LanguageWnd::LanguageWnd() = default;
LanguageWnd::~LanguageWnd() = default;

bool LanguageWnd::OnOpen() {
    auto list = _Wnd()->GetChild("_List");
    _List = list ? list->asList() : nullptr;
    if (!_List) {
        engine::Log::Error("LanguageWnd: no list \"_List\"");
        return UIBase::OnOpen();
    }
    // Read once per opening and captured by value, so the mark shows the language in use when the
    // window opened.
    int32_t current = LgeMgr::_CurLgeIndex();
    _List->itemRenderer = [current](int index, gui::GObjectPtr item) {
        auto btn = item ? item->asButton() : nullptr;
        if (!btn || index < 0 || static_cast<size_t>(index) >= LgeMgr::Fonts.size()) return;
        size_t i = static_cast<size_t>(index);
        // _Keys may be shorter than Fonts; an entry beyond its end shows its Fonts key instead.
        btn->SetTitle(i < LgeMgr::_Keys.size() ? LgeMgr::_Keys[i] : LgeMgr::Fonts[i].first);
        btn->SetSelected(index == current);
        auto img = LgeMgr::_LGImgUrl.find(index);
        btn->SetIcon(img == LgeMgr::_LGImgUrl.end() ? std::string() : gui::UIPackage::GetItemURL("Game", img->second));
        btn->data = LgeMgr::Fonts[i].first;
    };
    // Set after the renderer is in place, so the items it creates can be filled.
    _List->SetNumItems(static_cast<int>(LgeMgr::Fonts.size()));
    // One listener on the list, so rendering an item again adds no second one.
    _List->onClickItem().Add([](gui::EventContext* ctx) {
        // The pointer form of any_cast gives null for data that is not a std::string, so such an
        // item is ignored instead of throwing.
        auto* key = ctx && ctx->item ? std::any_cast<std::string>(&ctx->item->data) : nullptr;
        if (key) LgeMgr::SetLanguage(*key);
    });
    return UIBase::OnOpen();
}

void LanguageWnd::ChangeLge() {
    if (_Exist()) SetTitle("语言！");
}
