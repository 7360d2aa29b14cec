/*
 * Builds the settings of a flash effect and hands them with the image to a callback registered
 * from outside. SetFlash checks the system version first and the callback second; both sources sit
 * in process-wide slots that start empty.
 */
#include "framework/theme/ShaderUtils.h"

#include "engine/Log.h"

namespace Morrowfen {

// A static inside the function is made on first use, so registering works even during the start-up
// of other static objects.
ShaderUtils::Applier& ShaderUtils::applier() {
    static Applier a;
    return a;
}

ShaderUtils::VersionSource& ShaderUtils::versionSource() {
    static VersionSource v;
    return v;
}

void ShaderUtils::SetApplier(Applier a) { applier() = std::move(a); }
void ShaderUtils::SetVersionSource(VersionSource v) { versionSource() = std::move(v); }

// Gives -1 while no version source is registered.
int32_t ShaderUtils::OsVersion() { return versionSource() ? versionSource()() : -1; }

ShaderUtils::Material ShaderUtils::FlashMaterial(int32_t _FlashAngle, float _FlashWidth, float _LoopTime,
                                                 int32_t _TimeInterval) {
    Material m;
    m.shader = kFlashShader;
    m.colors["_FlashColor"] = gui::Color{255, 255, 255, 255};
    m.colors["_MainColor"] = gui::Color{255, 255, 255, 0};
    m.ints["_Angle"] = _FlashAngle;
    m.floats["_Width"] = _FlashWidth;
    m.floats["_LoopTime"] = _LoopTime;
    m.ints["_Interval"] = _TimeInterval;
    return m;
}

void ShaderUtils::SetFlash(gui::GImage* image, int32_t _FlashAngle, float _FlashWidth, float _LoopTime,
                           int32_t _TimeInterval) {
    // Comes before the applier check, so a null image or too low a version returns without a
    // warning.
    if (!image || OsVersion() < kMinVersion) return;
    if (!applier()) {
        engine::Log::Warning("ShaderUtils: no renderer for the button flash; the picture stays plain");
        return;
    }
    applier()(image, FlashMaterial(_FlashAngle, _FlashWidth, _LoopTime, _TimeInterval));
}

}  // namespace Morrowfen
