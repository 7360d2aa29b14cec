#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/bus/MsgCallbackRecords.h"
#include "framework/bus/Vector2.h"
#include "framework/pools/IPool.h"

namespace gui { class GComponent; class GImage; class GObject; }

// One pooled coin icon flying along a curve to a target picture. It waits
// its delay, shows above every window, aims at one path point per frame at
// 0.9 design pixels per millisecond and shrinks to scale 1 near the end.
class Beizer : public IPool {
public:
    std::vector<Vector2> _Points;                 // the path; empty when finished or idle
    std::shared_ptr<gui::GComponent> _Go;         // "iconfly_Nolight" of "UtilsPkg", kept with the object
    MsgCallback _Cb;                              // runs when this icon arrives
    bool _Reseted_ = false;
    int32_t index = 0;                            // the path point aimed at
    int32_t _WaitTime = 0;                        // milliseconds before it shows
    std::weak_ptr<gui::GObject> _Img;             // the picture that pulses on arrival
    float _Scale = 1;
    std::string _URL;                             // picture for the child "icon"; the coin when empty
    static constexpr float _Sp = 0.9f;            // design pixels per millisecond

    static Beizer* Get(Vector2 start, Vector2 end, const MsgCallback& cb, int32_t delay, float bend, gui::GImage* img,
                       float scale, const std::string& url);
    void SetValue(Vector2 start, Vector2 end, const MsgCallback& cb, int32_t delay, float bend, gui::GImage* img,
                  float scale, const std::string& url);
    // One frame of ms milliseconds; true once the icon has arrived.
    bool OnUpdate(int32_t ms);

    // Where the icon is (design pixels), shown or not.
    Vector2 position() const { return pos_; }
    float scale() const { return curScale_; }
    bool shown() const { return shown_; }

    PoolType _PoolType() const override { return PoolType::Beizer; }
    void Reset() override;
    void Dispose() override;
    bool _Reseted() const override { return _Reseted_; }
    void _Reseted(bool value) override { _Reseted_ = value; }

private:
    void MakeIcon();
    void Place(Vector2 p);
    void SetIconScale(float s);

    Vector2 pos_{-5000, -5000};
    float curScale_ = 1;
    bool shown_ = false;
    std::string coinIcon_;  // the child "icon"'s picture as the package made it
};
