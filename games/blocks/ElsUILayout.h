#pragma once

// The bounding box of the cells being laid out, for centring a piece.
class ElsUILayout {
public:
    static inline float _MinWidth = 9999;
    static inline float _MaxWidth = -9999;
    static inline float _MinHeight = 9999;
    static inline float _MaxHeight = -9999;

    static void Add(float x, float y) {
        if (x < _MinWidth) _MinWidth = x;
        if (x > _MaxWidth) _MaxWidth = x;
        if (y < _MinHeight) _MinHeight = y;
        if (y > _MaxHeight) _MaxHeight = y;
    }
    static void Reset() {
        _MinWidth = _MinHeight = 9999;
        _MaxWidth = _MaxHeight = -9999;
    }
};
