/*
 * Draws a piece by picking a random entry from a weighted list of shape numbers, then takes that
 * shape from the pool and colours it.
 */
#include "games/blocks/model/ElsRandom.h"

#include "engine/Random.h"
#include "games/blocks/model/Av7Day.h"
#include "games/blocks/model/ElsGroupBase.h"
#include "games/blocks/model/ElsGroupPool.h"
#include "games/blocks/model/ElsParams.h"

ElsGroupBase* ElsRandom::Random(int32_t currentScore) {
    const int32_t s = Av7Day::FackScore(currentScore);
    _RandomList.clear();
    for (int32_t type = 0; type < ElsGroupBase::Zfx_Max; ++type) {
        const int32_t w = ElsGroupBase::RandomValue(type, 20, s);
        // Weights 2, 0 and 3 for shapes 0, 1 and 2 give 0, 0, 2, 2, 2. A negative weight must
        // become 0, as the cast would turn it into a huge count.
        _RandomList.insert(_RandomList.end(), static_cast<size_t>(w > 0 ? w : 0), type);
    }
    // Draw order matters for replays: shape, colour, rotation.
    const int32_t index = engine::Random::Range(0, static_cast<int32_t>(_RandomList.size()));
    ElsGroupBase* piece = _Pool->Get(_RandomList[static_cast<size_t>(index)]);
    piece->_ColorIndex = engine::Random::Range(0, ElsParams::_ColorMax);
    piece->RandomRotate();
    return piece;
}

ElsGroupBase* ElsRandom::Get(int32_t type) {
    ElsGroupBase* piece = _Pool->Get(type);
    if (!piece) return nullptr;
    piece->_ColorIndex = engine::Random::Range(0, ElsParams::_ColorMax);
    return piece;
}
