#pragma once
#include <string>
#include <vector>

#include "engine/Json.h"
#include "gui/GuiTypes.h"

namespace gui {

class UIPackage;
struct TextureInfo;

enum class PackageItemType : int { Image = 0, MovieClip = 1, Component = 2, Font = 3 };

// One item of a package: an image, a movie clip, a component or a font.
class PackageItem {
public:
    UIPackage* owner = nullptr;
    PackageItemType type = PackageItemType::Image;
    std::string id;
    std::string name;
    std::string file;                 // absolute path (images, fonts, the component's file)
    std::vector<std::string> frames;  // movie clips: absolute paths
    float interval = 0.1f;            // movie clips: seconds per frame
    bool swing = false;               // movie clips: play forwards then backwards
    Vec2 size;                        // design pixels
    bool hasScale9 = false;
    float scale9[4] = {0, 0, 0, 0};   // left, top, right, bottom borders in design pixels
    engine::Json json;                // components: the parsed file

    std::string url() const;
    // The image (or a frame of a movie) rasterised for drawing at size w x h.
    const TextureInfo* Texture(bool gray, int frame = 0, float w = 0, float h = 0) const;
};

}  // namespace gui
