#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "framework/boot/IMgr.h"
#include "gui/GuiTypes.h"

namespace gui { class GImage; }

namespace Morrowfen {

// Gives a button picture a moving shine, on systems new enough to draw it.
// This part decides whether and with what values; the window layer registers
// how a picture takes the material and draws the shine.
class ShaderUtils : public IMgr {
public:
    void InitMgr() override {}

    static constexpr const char* kFlashShader = "Morrowfen/ButtonFlash";
    static constexpr int32_t kMinVersion = 24;

    // A material: the shader's name and the values of its properties.
    struct Material {
        std::string shader;
        std::map<std::string, gui::Color> colors;
        std::map<std::string, int32_t> ints;
        std::map<std::string, float> floats;
    };

    // From OS version 24 on, gives `image` a new flash material; below it (or
    // before the platform has told its version) the image keeps its plain look.
    static void SetFlash(gui::GImage* image, int32_t _FlashAngle, float _FlashWidth, float _LoopTime,
                         int32_t _TimeInterval);
    // The material SetFlash gives: "_FlashColor" white, "_MainColor" clear white,
    // "_Angle", "_Width", "_LoopTime" and "_Interval" as passed.
    static Material FlashMaterial(int32_t _FlashAngle, float _FlashWidth, float _LoopTime, int32_t _TimeInterval);

    using Applier = std::function<void(gui::GImage*, const Material&)>;
    static void SetApplier(Applier a);
    // The platform layer tells the OS version number (-1 until it has answered).
    using VersionSource = std::function<int32_t()>;
    static void SetVersionSource(VersionSource v);
    static int32_t OsVersion();

private:
    static Applier& applier();
    static VersionSource& versionSource();
};

}  // namespace Morrowfen
