#pragma once
#include <memory>
#include <string>
#include <vector>

#include "gui/GComponent.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {
class Engine;
struct PointerEvent;
}

namespace gui {

class DrawContext;
struct DrawList;
struct DrawCommand;

// The top of the UI tree, hooked into the engine's frame: pointer input in
// step 1, tweens, transitions, delayed calls and scrolling in step 2, drawing
// in step 7. Its size is the 720 x 1280 design space; the host letterboxes it
// onto the window, so global coordinates are design pixels.
class GRoot : public GComponent {
public:
    // Makes the root for this engine and registers its hooks; the engine owns it.
    static std::shared_ptr<GRoot> Attach(engine::Engine& engine);
    static GRoot* inst();
    ~GRoot() override;
    const char* typeName() const override { return "root"; }

    // Window pixels per design pixel: the design size fitted to the screen by
    // whichever of width or height is the tighter (the other gets bars).
    static float contentScaleFactor();
    // The top inset (notch) in design pixels.
    static float safeAreaInsetTop();
    // One-shot sound through the engine's audio.
    static void PlayOneShotSound(const std::string& clip, float volumeScale = 1);

    // The top-most visible, touchable object at a global point (render layers first).
    GObjectPtr HitTest(Vec2 global);
    // The hit object or its nearest parent that listens for drops.
    GObjectPtr FindDropTarget(Vec2 global);

    void HandlePointer(const engine::PointerEvent& e);
    void Update(float dt);
    // Walks the tree for this frame's drawing; true when it differs from the
    // frame drawn last (the engine then draws, otherwise it keeps the picture).
    bool PrepareDraw(SDL_Renderer* r);
    void Draw(SDL_Renderer* r);
    // Off: every frame is drawn whole, without the layer kept under a dialog
    // (tests compare the two).
    bool drawCaches = true;
    // Calls drawn by the last frame, and whether it drew the layer under a
    // full-screen dim from the copy kept of it.
    size_t drawnCalls() const { return drawnCalls_; }
    bool drewKeptLayer() const { return drewKeptLayer_; }
    // Calls of the last frame left out as hidden under opaque pictures.
    size_t hiddenCalls() const { return hiddenCalls_; }
    // Whether the last frame was the picture of the frame before, drawn
    // again only where its calls changed.
    bool drewKeptFrame() const { return drewKeptFrame_; }
    // Off: no kept frame (tests of the other kept pictures).
    bool keepFrames = true;
    // Draws an object that is not in the tree (a modal the platform layer
    // shows above everything), at its own position in design pixels.
    void DrawDetached(SDL_Renderer* r, GObject* o);

    void StartDragObject(const GObjectPtr& obj, int touchId);
    void StopDragObject(GObject* obj);
    GObject* draggingObject() const { return dragging_.lock().get(); }
    Vec2 pointerPosition() const { return pointer_; }
    bool touchDown() const { return touchDown_; }
    GObjectPtr touchTarget() const { return target_.lock(); }
    // Stops the press in progress from becoming a click.
    void CancelClick() { clickCancelled_ = true; }

    // Objects drawn by the last frame.
    int drawnObjects() const { return drawn_; }
    // The inspector's file (desktop: F12 writes it; the app may set it for a run's end).
    std::string inspectorFile;

private:
    GRoot();
    void Down(Vec2 p);
    void Move(Vec2 p);
    void Up(Vec2 p);
    std::vector<GObjectPtr> Chain(GObject* from);
    void Bubble(EventType type, const std::vector<GObjectPtr>& chain, EventContext& ctx);
    struct Layered;
    void DrawNode(DrawContext& dc, GObject* o, const struct Affine& parentM, float alpha, bool grayed, bool layeredTop,
                  std::vector<Layered>* deferred);
    GObject* HitNode(GObject* o, const struct Affine& parentM, Vec2 p, bool layeredTop);
    void CollectLayered(GObject* o, const struct Affine& parentM, std::vector<Layered>& out, const Rect* clip);
    void AdvanceClips(GObject* o, float dt);

    static GRoot* inst_;
    void* eventWatch_ = nullptr;
    bool inspectorRequested_ = false;
    Vec2 pointer_, downPos_;
    bool touchDown_ = false, clickCancelled_ = false;
    std::weak_ptr<GObject> target_;
    std::vector<std::weak_ptr<GObject>> chain_;
    std::weak_ptr<GObject> pressed_, dragCandidate_, dragging_;
    Vec2 dragOffset_;
    std::vector<std::weak_ptr<GObject>> scrollers_;
    std::weak_ptr<GObject> activeScroller_;
    int drawn_ = 0;
    int frames_ = 0;
    // Drawing: this frame's calls, the last drawn frame's, and the picture of
    // everything up to the last full-screen dim (the window under a dialog).
    // (and the one before it).
    std::unique_ptr<DrawList> list_, lastList_, olderList_;
    SDL_Renderer* preparedFor_ = nullptr;
    uint64_t lastGeneration_ = 0, olderGeneration_ = 0;
    SDL_Texture* layerTex_ = nullptr;
    SDL_Renderer* layerRenderer_ = nullptr;
    std::vector<DrawCommand> layerCmds_;
    uint64_t layerGeneration_ = 0;
    uint32_t layerClear_ = 0;
    size_t drawnCalls_ = 0;
    size_t hiddenCalls_ = 0;
    bool drewKeptLayer_ = false;
    void DropLayer();
    // The picture the last frame's calls (lastList_) left, while
    // frameKept_; the next frame copies it and draws only where calls changed.
    SDL_Texture* frameTex_ = nullptr;
    SDL_Renderer* frameRenderer_ = nullptr;
    bool frameKept_ = false;
    uint64_t frameGeneration_ = 0;
    uint32_t frameClear_ = 0;
    bool drewKeptFrame_ = false;
    bool lastFew_ = false;  // the last frame changed only in small places
    int frameRest_ = 0;  // frames not kept after one that could not be drawn in parts
    void DropFrame();
    bool DrawChanges(DrawContext& dc, SDL_Renderer* r, const std::vector<SDL_Rect>& changed,
                     const std::vector<bool>& hidden, const std::vector<std::vector<SDL_Rect>>* shown);
    void KeepFrame(SDL_Renderer* r, const std::vector<SDL_Rect>* only);
    // Draws the walk PrepareDraw made this frame.
    void DrawPrepared(SDL_Renderer* r);
};

}  // namespace gui
