#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "framework/bus/Vector2.h"

class UIDice;
namespace gui {
class Controller;
class GComponent;
}  // namespace gui

namespace Dice {

// The board as the window shows it: the die view on each occupied cell, the
// cell components with their highlight and tutorial controllers, and the
// component the dice are drawn in. The values themselves are the model's.
class DiceDataMgr {
public:
    static std::map<int32_t, UIDice*> _Datas;
    static std::map<int32_t, std::shared_ptr<gui::GComponent>> _Backgrouds;
    static std::map<int32_t, std::shared_ptr<gui::Controller>> _Contrls;
    static std::map<int32_t, std::shared_ptr<gui::Controller>> _GuideDatas;
    static int32_t _ASelect;
    static int32_t _BSelect;
    // Cells a tutorial lets the piece land on; empty: every cell.
    static std::map<int32_t, bool> _Empty;
    static std::shared_ptr<gui::GComponent> _Root;
    // Raised whenever the window's component is built anew: pooled views made
    // for an older one remake their components.
    static uint32_t _Generation;

    static UIDice* TryGetValue(int32_t key);
    static bool ContainsKey(int32_t key) { return TryGetValue(key) != nullptr; }
    static void Add(int32_t key, UIDice* die);
    // Takes the view off the cell (its owner decides where it goes).
    static UIDice* RemoveKey(int32_t key);
    // Every view back to its pool.
    static void Clear();

    // Lower rows draw over upper rows.
    static void SetChildIndex();
    static void SetBackgrous(const std::shared_ptr<gui::GComponent>& desk);
    // The cell's centre inside the board; zero for a key that is no cell.
    static Vector2 GetLocalPos(int32_t key);
    // Screen centre of cell a (b < 0), or of the pair a, b.
    static Vector2 GetPos(int32_t a, int32_t b);
    static void SetSelect(int32_t a, int32_t b);
    static void Reset();
    // The tutorial's cell filter: only a and b (b < 0 for one cell) take the
    // piece; the other free cells are dimmed.
    static void SetCanDrop(int32_t a, int32_t b);
    // Outside the tutorials every drop passes; in them the target cells (b < 0
    // for a single) must be allowed, and a drop with no target cell is refused.
    static bool CanDrop(int32_t a, int32_t b);
    // Dims every cell but a and b; both -1 clears the dimming and the filter.
    static void SetMask(int32_t a, int32_t b);
};

}  // namespace Dice
