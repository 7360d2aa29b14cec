#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "games/water/model/WaterData.h"

// One bottle of four units, index 0 the top unit. A unit is a colour id:
// 0 is empty, 1 to 17 a row of the table "Color". In a well-formed bottle the
// empty units stand above the filled ones.
//
// Bottles are plain values: a copy is a snapshot, so the board needs no pool.
class Bottle {
public:
    static constexpr int32_t kUnits = 4;
    static constexpr int32_t kColors = 17;
    using Units = std::array<int32_t, kUnits>;

    Units _Waters{};

    // A bottle filled from a level entry, or empty without one.
    static Bottle Get(const WaterData* data = nullptr);
    void SetValue(const WaterData* data);
    // Unit i takes the i-th value v: 0 stays empty, otherwise
    // ((v + baseNum) mod 17) + 1, so with -1 the values 18 and 35 are colour 1.
    // Units past the entry keep what they held.
    void SetWater(const WaterData& data, int32_t baseNum);
    // The logical colours of a bottle view, top first.
    void SetData(const Units& realColors);
    Bottle Copy() const { return *this; }

    // The top colour (0 when empty); `layer` is its index (the empty units
    // above it) and `num` the units of that colour from there down, empty
    // units skipped, until another colour.
    int32_t GetTopColor(int32_t& layer, int32_t& num) const;
    // Empty or filled with one colour.
    bool IsOver() const;
    int32_t EmptyNum() const;

    // How many units a pour onto `target` moves: min(top run, free units of
    // target) when this bottle holds liquid, the target has room and is empty
    // or shows the same top colour; 0 when the pour is illegal.
    int32_t PourAmount(const Bottle& target) const;
    // Carries the pour out: the top units here empty, the lowest free units of
    // `target` take the colour. Returns the amount moved (0: nothing changed).
    int32_t PourTo(Bottle& target);

    std::string ToString() const;
    bool operator==(const Bottle&) const = default;
};
