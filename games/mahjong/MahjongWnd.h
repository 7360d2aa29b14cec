#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/ui/UIBase.h"

namespace Mahjong {

class MahjongCenter;
class MahjongEvent;
class MahjongGuide;
class MahjongNavigation;
class MahjongPeng;
class MahjongScore;

// The mahjong game window: top bar, board, match display, tool bar and the
// tutorial text. Made on the first open and kept; ticked while hidden too.
class MahjongWnd : public UIBase {
public:
    MahjongWnd();
    ~MahjongWnd() override;

    std::string _PkgName() const override { return "Game"; }
    std::string _WndName() const override { return "MajongWnd"; }
    bool _UIBatching() const override { return false; }

    std::unique_ptr<MahjongCenter> _GameCenter;
    std::unique_ptr<MahjongScore> _ScoreMgr;
    std::unique_ptr<MahjongNavigation> _Navigation;
    std::unique_ptr<MahjongPeng> _Peng;
    std::unique_ptr<MahjongGuide> _Guide;
    std::unique_ptr<MahjongEvent> _Event;

    // Starts a level: 2 guide, 1 daily, 0 normal, any other value keeps the mode.
    void _StartGame(int32_t type);
    // A tap that reached the tile of that key.
    void TapTile(int32_t key);
    // The bomb: removes a free pair with a burst on each tile.
    void Bomb();
    // The board ended on one tile: logged by the board; nothing is granted and
    // the level is dealt again.
    void GameError();

    bool OnUpdate(int32_t tick) override;
    void ChangeLge() override;
    std::weak_ptr<MahjongWnd*> Life() const { return life_; }

protected:
    bool OnOpen() override;
    void InitCoinBtn() override;
    bool OnClose() override;

private:
    void Parts();
    std::shared_ptr<MahjongWnd*> life_;
    uint32_t level_ = 0;
};

}  // namespace Mahjong
