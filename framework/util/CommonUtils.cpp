/*
 * Independent helpers: bit-field extraction, a shuffle that draws without replacement, and a
 * recursive layer change over a UI tree. RandomNum advances the engine's shared random source, so
 * its result depends on earlier draws.
 */
#include "framework/util/CommonUtils.h"

#include "engine/Random.h"
#include "gui/GComponent.h"
#include "gui/GObject.h"

int32_t CommonUtils::Bitwise(int32_t value, int32_t offset, int32_t num) {
    const int32_t shift = offset & 31;
    // Unsigned arithmetic keeps num = 31 within range (mask 0x7FFFFFFF); num = 0 gives an empty
    // mask.
    const uint32_t mask = (uint32_t{1} << (num & 31)) - 1u;
    return static_cast<int32_t>(static_cast<uint32_t>(value >> shift) & mask);
}

std::vector<int32_t> CommonUtils::RandomNum(int32_t num) {
    std::vector<int32_t> work;
    std::vector<int32_t> result;
    if (num <= 0) return result;
    work.reserve(static_cast<size_t>(num));
    result.reserve(static_cast<size_t>(num));
    for (int32_t i = 0; i < num; ++i) work.push_back(i);
    // Each pass moves one remaining number to the result, so none repeats. The erase shifts the
    // rest, so the cost grows with the square of num.
    while (!work.empty()) {
        int index = engine::Random::Range(0, static_cast<int>(work.size()));
        result.push_back(work[static_cast<size_t>(index)]);
        work.erase(work.begin() + index);
    }
    return result;
}

void CommonUtils::SetLayer(gui::GObject* obj, int32_t layer) {
    if (!obj) return;
    if (auto* c = dynamic_cast<gui::GComponent*>(obj)) {
        for (int i = 0; i < c->numChildren(); ++i) SetLayer(c->GetChildAt(i).get(), layer);
    }
    obj->SetRenderLayer(layer);
}
