#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/bus/Vector2.h"
#include "framework/pools/IPool.h"

namespace gui { class GComponent; class GObject; }

// A pooled text that springs up, drifts 70 design pixels and fades, then
// goes back to its pool.
class PopTxt : public IPool {
public:
    bool _Reseted_ = false;
    std::function<void()> cb;                      // the return to the pool
    std::shared_ptr<gui::GComponent> label;        // "HitTxt" of "UtilsPkg"
    float _Time = 0;                               // seconds after the fade before it goes back
    std::shared_ptr<gui::GObject> title1;          // the label's text

    PopTxt();
    // Shows txt (as it stands, no language lookup) at pos inside com; up when
    // _MoveUp, else down. count has no effect.
    static PopTxt* Get(Vector2 pos, const std::string& txt, float time, int32_t count,
                       const std::shared_ptr<gui::GComponent>& com, bool _MoveUp);

    PoolType _PoolType() const override { return PoolType::PopTxt; }
    void Reset() override;
    void Dispose() override;
    bool _Reseted() const override { return _Reseted_; }
    void _Reseted(bool value) override { _Reseted_ = value; }

private:
    void Show(Vector2 pos, const std::string& txt, float time, const std::shared_ptr<gui::GComponent>& com,
              bool moveUp);
    uint32_t lease_ = 0;
};
