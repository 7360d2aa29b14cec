#pragma once
#include <cstdint>
#include <vector>

class ElsGroupBase;
class ElsGroupPool;

// The weighted lottery of new tray pieces.
class ElsRandom {
public:
    // Shape numbers, each as often as its weight; reused by every draw.
    std::vector<int32_t> _RandomList;

    explicit ElsRandom(ElsGroupPool& pool) : _Pool(&pool) {}

    // A piece drawn by weight, with a random colour and rotation. The
    // lottery sees the current score as Av7Day::FackScore makes it.
    ElsGroupBase* Random(int32_t currentScore);
    // A single cell in a random colour, rotation unchanged.
    ElsGroupBase* GetOne() { return Get(0); }
    // A piece of the shape in a random colour, rotation unchanged.
    ElsGroupBase* Get(int32_t type);

private:
    ElsGroupPool* _Pool;
};
