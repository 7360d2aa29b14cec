/*
 * Runs the root of the UI tree, fed by engine hooks with pointer events, time steps and draws. A
 * pointer event is hit tested from the topmost object down, then bubbles from the object found up
 * through its parents, and may turn into a click, a drag or a scroll. For drawing, PrepareDraw
 * records the tree as a list of calls and DrawPrepared replays it, reusing kept pictures where the
 * calls have not changed. Three lists rotate, so each frame can be compared with the two before
 * it.
 */
#include "gui/GRoot.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "gui/Controller.h"
#include "gui/DragDropManager.h"
#include "gui/DrawContext.h"
#include "gui/GButton.h"
#include "gui/GLoader.h"
#include "gui/GMovieClip.h"
#include "gui/GTextField.h"
#include "gui/GTween.h"
#include "gui/UiTreeDump.h"
#include "gui/ScrollPane.h"
#include "gui/TextureCache.h"
#include "gui/Timers.h"
#include "gui/Transition.h"
#include "gui/UIConfig.h"

namespace gui {

GRoot* GRoot::inst_ = nullptr;

// An object with a render layer above 0, set aside during a tree walk to be handled out of tree
// order. It is later entered directly and not through its parents, so it carries what the walk had
// gathered from them: matrix, alpha, greying and clip. The pointer is raw, so an entry must not
// outlive the walk that made it.
struct GRoot::Layered {
    GObject* obj;
    Affine parentM;
    float alpha;
    bool grayed;
    std::optional<Rect> clip;
    int order;
};

GRoot::GRoot()
    : list_(std::make_unique<DrawList>()), lastList_(std::make_unique<DrawList>()), olderList_(std::make_unique<DrawList>()) {
    SetName("GRoot");
    SetSize(UIConfig::kDesignWidth, UIConfig::kDesignHeight);
}

GRoot* GRoot::inst() { return inst_; }

namespace {
// Only raises a flag; the dump itself is written by the next Update. SDL ignores the return value
// of an event watch.
int SDLCALL watchKeys(void* userdata, SDL_Event* ev) {
    if (ev->type == SDL_KEYDOWN && ev->key.keysym.sym == SDLK_F12) *static_cast<bool*>(userdata) = true;
    return 1;
}
}  // namespace

// The hooks hold the root by shared pointer, so it lives as long as the engine keeps them, even if
// the caller lets go of the returned pointer. The root attached last becomes inst().
std::shared_ptr<GRoot> GRoot::Attach(engine::Engine& e) {
    std::shared_ptr<GRoot> root(new GRoot());
    inst_ = root.get();
    TextureCache::inst().SetRenderer(e.renderer());
    e.AddPointerHook([root](const engine::PointerEvent& p) { root->HandlePointer(p); });
    e.AddUiHook([root](double dt) { root->Update(static_cast<float>(dt)); });
    // The engine's probe walks the tree; its hook then draws that walk.
    e.AddDrawHook([root](SDL_Renderer* r) { root->DrawPrepared(r); }, [root](SDL_Renderer* r) { return root->PrepareDraw(r); });
    if (!e.config().headless) {
        SDL_AddEventWatch(watchKeys, &root->inspectorRequested_);
        // Remembers the userdata, because SDL removes a watch only when both the function and the
        // pointer match. Null tells the destructor that no watch was added.
        root->eventWatch_ = &root->inspectorRequested_;
    }
    return root;
}

GRoot::~GRoot() {
    if (eventWatch_) SDL_DelEventWatch(watchKeys, eventWatch_);
    // No shared_from_this here: children are let go by hand.
    std::vector<GObjectPtr> kids = std::move(children_);
    children_.clear();
    // The parent link is cut before Dispose, so a child being disposed does not turn back to a
    // root that is half destroyed.
    for (auto& c : kids) {
        c->SetParentInternal(nullptr);
        c->Dispose();
    }
    // Textures go before the cache loses its renderer below.
    DropLayer();
    DropFrame();
    DragDropManager::inst().Reset();
    GTween::Clear();
    Transition::StopAll();
    Timers::Clear();
    TextureCache::inst().Clear();
    TextureCache::inst().SetRenderer(nullptr);
    // A root attached later keeps its place as the instance when an older one dies.
    if (inst_ == this) inst_ = nullptr;
}

float GRoot::contentScaleFactor() {
    int w = engine::Screen::width(), h = engine::Screen::height();
    // Without a screen size there is nothing to scale by, and 1 keeps callers from dividing by
    // zero.
    if (w <= 0 || h <= 0) return 1;
    // The smaller ratio lets the whole design fit: a screen 2 times as wide and 1.5 times as high
    // as the design gives 1.5.
    return std::min(static_cast<float>(w) / UIConfig::kDesignWidth, static_cast<float>(h) / UIConfig::kDesignHeight);
}

float GRoot::safeAreaInsetTop() {
    float f = contentScaleFactor();
    // Turns screen pixels into design units: 60 pixels at a factor of 1.5 are 40 units.
    return static_cast<float>(engine::Screen::safeAreaTop()) / (f > 0 ? f : 1);
}

void GRoot::PlayOneShotSound(const std::string& clip, float volumeScale) {
    if (clip.empty()) return;
    engine::Audio::Current().PlayOneShot(clip, volumeScale);
}

// ---- hit tests

GObject* GRoot::HitNode(GObject* o, const Affine& parentM, Vec2 p, bool layeredTop) {
    // Finds the topmost object at p within o's subtree, where parentM maps the parent's space to
    // the root's. An object that is hidden, untouchable or disposed takes its whole subtree out of
    // the test.
    if (!o->internalVisible() || !o->touchable() || o->isDisposed()) return nullptr;
    // Layered objects are tried by HitTest before the ordinary walk, so the walk passes over them.
    // layeredTop marks the one entry point that is itself layered.
    if (o->renderLayer() > 0 && !layeredTop) return nullptr;
    Affine m = parentM * o->LocalMatrix();
    // An object scaled to nothing covers no point (its inverse would map every point to its corner).
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return nullptr;
    Vec2 local = m.Inverse().Apply(p);
    if (auto* c = dynamic_cast<GComponent*>(o)) {
        // The right and bottom edges are left out, so two components side by side do not both
        // claim the border.
        bool inside = local.x >= 0 && local.y >= 0 && local.x < c->width() && local.y < c->height();
        if (c->clipsChildren() && !inside) return nullptr;
        c->EnsureLayout();
        Vec2 off = c->childOffset();
        Affine cm = m * Affine::Translate(off.x, off.y);
        const auto& kids = c->children();
        // Later children are drawn over earlier ones, so the last is asked first. The index is
        // checked again in case the list got shorter during a nested call.
        for (size_t i = kids.size(); i-- > 0;) {
            if (i >= kids.size()) continue;
            if (GObject* r = HitNode(kids[i].get(), cm, p, false)) return r;
        }
        return c->HitTestSelf(local) ? o : nullptr;
    }
    if (auto* l = dynamic_cast<GLoader*>(o)) {
        if (auto comp = l->component()) {
            Rect r = l->ContentRect();
            Vec2 cs = l->contentSize();
            // Maps the loaded component from its own size into the rectangle it is shown in:
            // content 100 wide shown 50 wide is scaled by 0.5. A size of 0 falls back to 1 to
            // avoid a division by zero.
            Affine lm = m * Affine::Translate(r.x, r.y) * Affine::Scale(cs.x > 0 ? r.w / cs.x : 1, cs.y > 0 ? r.h / cs.y : 1);
            // A hit inside the loaded component is reported as the loader, so events start
            // bubbling there.
            if (HitNode(comp.get(), lm, p, false)) return o;
        }
    }
    return o->HitTestSelf(local) ? o : nullptr;
}

void GRoot::CollectLayered(GObject* o, const Affine& parentM, std::vector<Layered>& out, const Rect* clip) {
    // Gathers layered objects from the whole subtree, together with the clip their ancestors put
    // on them. Only components have children to search.
    auto* c = dynamic_cast<GComponent*>(o);
    if (!c) return;
    Affine m = parentM * o->LocalMatrix();
    std::optional<Rect> cl;
    if (clip) cl = *clip;
    if (c->clipsChildren()) {
        // The clip is an upright rectangle in root space, so a rotated component clips to its
        // bounding box. Nested clips shrink to what they have in common.
        Rect r = m.Bounds({0, 0, c->width(), c->height()});
        cl = cl ? cl->Intersect(r) : r;
    }
    Vec2 off = c->childOffset();
    Affine cm = m * Affine::Translate(off.x, off.y);
    for (auto& k : c->children()) {
        if (!k->internalVisible() || !k->touchable()) continue;
        // The list size at this moment serves as the order, so it grows in tree order. Alpha and
        // greying do not matter for hit tests and get neutral values.
        if (k->renderLayer() > 0) out.push_back({k.get(), cm, 1, false, cl, static_cast<int>(out.size())});
        // The walk also goes below a layered object, since layered objects inside it need entries
        // of their own.
        CollectLayered(k.get(), cm, out, cl ? &*cl : nullptr);
    }
}

GObjectPtr GRoot::HitTest(Vec2 p) {
    std::vector<Layered> layered;
    CollectLayered(this, Affine{}, layered, nullptr);
    // Puts the highest layer first and, within a layer, the object found last, which is the one
    // drawn on top. Layers 1, 3, 3 in tree order are tried as third, second, first.
    std::stable_sort(layered.begin(), layered.end(), [](const Layered& a, const Layered& b) {
        if (a.obj->renderLayer() != b.obj->renderLayer()) return a.obj->renderLayer() > b.obj->renderLayer();
        return a.order > b.order;
    });
    for (auto& e : layered) {
        // HitNode starts at the object itself here and would not see the clips of its ancestors.
        if (e.clip && !e.clip->Contains(p)) continue;
        if (GObject* r = HitNode(e.obj, e.parentM, p, true)) return r->shared_from_this();
    }
    Vec2 off = childOffset();
    Affine cm = Affine::Translate(off.x, off.y);
    // Asks the children and not the root itself, so null means that nothing was hit. Down and Up
    // then fall back to the root, while FindDropTarget reports no target.
    for (size_t i = children_.size(); i-- > 0;) {
        if (i >= children_.size()) continue;
        if (GObject* r = HitNode(children_[i].get(), cm, p, false)) return r->shared_from_this();
    }
    return nullptr;
}

GObjectPtr GRoot::FindDropTarget(Vec2 p) {
    GObjectPtr hit = HitTest(p);
    // The nearest object with a drop listener wins, starting from the one hit and going up.
    for (GObject* o = hit.get(); o; o = o->parentRaw())
        if (!o->onDrop().isEmpty()) return o->shared_from_this();
    return nullptr;
}

// ---- input

std::vector<GObjectPtr> GRoot::Chain(GObject* from) {
    // Lists the object and its ancestors, innermost first. The shared pointers keep them alive
    // while handlers change the tree.
    std::vector<GObjectPtr> chain;
    for (GObject* o = from; o; o = o->parentRaw()) chain.push_back(o->shared_from_this());
    return chain;
}

void GRoot::Bubble(EventType type, const std::vector<GObjectPtr>& chain, EventContext& ctx) {
    for (auto& o : chain) {
        // An earlier handler in the same chain may have disposed this object.
        if (o->isDisposed()) continue;
        if (type == EventType::Click)
            if (auto* b = dynamic_cast<GButton*>(o.get())) b->HandleClick();
        // A button has already handled the click itself by now, so its listeners see the new
        // state. Stopping propagation affects only the objects further up.
        o->DispatchEvent(type, ctx);
        if (ctx.isPropagationStopped()) break;
    }
}

void GRoot::HandlePointer(const engine::PointerEvent& e) {
    Vec2 p{e.x, e.y};
    switch (e.type) {
        case engine::PointerEvent::Type::Down: Down(p); break;
        case engine::PointerEvent::Type::Move: Move(p); break;
        case engine::PointerEvent::Type::Up: Up(p); break;
    }
}

void GRoot::Down(Vec2 p) {
    pointer_ = downPos_ = p;
    touchDown_ = true;
    clickCancelled_ = false;
    GObjectPtr hit = HitTest(p);
    GObject* t = hit ? hit.get() : this;
    // With nothing hit, the root becomes the target, so presses on empty space still send events.
    target_ = t->shared_from_this();
    auto chain = Chain(t);
    // chain_ holds weak pointers: a press does not keep an object alive, and Move and Up skip
    // those that are gone.
    chain_.assign(chain.begin(), chain.end());
    pressed_.reset();
    dragCandidate_.reset();
    scrollers_.clear();
    activeScroller_.reset();
    // The chain runs from the inside out, so the nearest button and the nearest draggable object
    // are taken. Scroll panes are all collected, because which of them takes the gesture is
    // settled only in Move.
    for (auto& o : chain) {
        if (pressed_.expired())
            if (auto b = std::dynamic_pointer_cast<GButton>(o)) pressed_ = b;
        if (dragCandidate_.expired() && o->draggable()) dragCandidate_ = o;
        if (auto* c = dynamic_cast<GComponent*>(o.get()); c && c->scrollPane()) {
            c->scrollPane()->TouchBegin(p);
            scrollers_.push_back(o);
        }
    }
    if (auto b = std::dynamic_pointer_cast<GButton>(pressed_.lock())) b->SetPressed(true);
    EventContext ctx;
    ctx.initiator = t;
    ctx.position = p;
    Bubble(EventType::TouchBegin, chain, ctx);
}

void GRoot::Move(Vec2 p) {
    pointer_ = p;
    // A drag is served before the touchDown_ check, so one started by code follows the pointer
    // even with no press.
    if (auto d = dragging_.lock()) {
        if (d->isDisposed()) {
            dragging_.reset();
        } else {
            if (auto* par = d->parentRaw()) {
                Vec2 lp = par->GlobalToLocal(p);
                Vec2 off = par->childOffset();
                // Pointer and object are compared in the parent's child space. If x was 30 when
                // grabbed at 50, the offset is -20, and a pointer at 80 puts the object at 60.
                d->SetXY(lp.x - off.x + dragOffset_.x, lp.y - off.y + dragOffset_.y);
            }
            EventContext ctx;
            ctx.initiator = d.get();
            ctx.position = p;
            d->DispatchEvent(EventType::DragMove, ctx);
        }
    }
    if (!touchDown_) return;
    std::vector<GObjectPtr> chain;
    for (auto& w : chain_)
        if (auto o = w.lock()) chain.push_back(o);
    EventContext ctx;
    ctx.initiator = chain.empty() ? nullptr : chain.front().get();
    ctx.position = p;
    Bubble(EventType::TouchMove, chain, ctx);
    // While an object is dragged, neither a second drag nor scrolling may begin.
    if (!dragging_.expired()) return;
    Vec2 d = p - downPos_;
    float dist = std::sqrt(d.x * d.x + d.y * d.y);
    auto cand = dragCandidate_.lock();
    if (cand && !cand->isDisposed() && dist > static_cast<float>(UIConfig::clickDragSensitivity)) {
        // Cleared before the event, so DragStart is sent at most once for a press. From here on
        // the press can no longer become a click.
        dragCandidate_.reset();
        clickCancelled_ = true;
        if (auto b = std::dynamic_pointer_cast<GButton>(pressed_.lock())) b->SetPressed(false);
        EventContext dc;
        dc.initiator = cand.get();
        dc.position = p;
        cand->DispatchEvent(EventType::DragStart, dc);
        // The handler may have refused the drag, disposed the object or started a drag of its own;
        // in each case the default drag is left out.
        if (!dc.isDefaultPrevented() && !cand->isDisposed() && dragging_.expired()) {
            // The object keeps its offset from where the press began.
            Vec2 now = pointer_;
            // StartDragObject measures the offset from pointer_, so the press position is put
            // there for the call. The nested Move then catches up: pressed at 100 and now at 112,
            // the object shifts by 12 at once. That call cannot start another drag, as the
            // candidate is already cleared.
            pointer_ = downPos_;
            StartDragObject(cand, 0);
            pointer_ = now;
            Move(now);
        }
        // Even when the handler refused the drag, scrolling gets its turn only with the next move.
        return;
    }
    if (auto a = activeScroller_.lock()) {
        // Once a pane has taken the gesture, the others get no more moves until the release.
        if (auto* c = dynamic_cast<GComponent*>(a.get()); c && c->scrollPane()) c->scrollPane()->TouchMove(p);
        return;
    }
    for (auto& w : scrollers_) {
        auto o = w.lock();
        auto* c = o ? dynamic_cast<GComponent*>(o.get()) : nullptr;
        if (!c || !c->scrollPane()) continue;
        // Panes are asked from the inside out, and the first to return true takes the gesture.
        // That cancels the click and lets the button go.
        if (c->scrollPane()->TouchMove(p)) {
            activeScroller_ = o;
            clickCancelled_ = true;
            if (auto b = std::dynamic_pointer_cast<GButton>(pressed_.lock())) b->SetPressed(false);
            break;
        }
    }
}

void GRoot::Up(Vec2 p) {
    pointer_ = p;
    if (auto d = dragging_.lock()) {
        // Cleared before DragEnd is sent, so the handler finds no drag in progress and may start a
        // new one.
        dragging_.reset();
        EventContext ctx;
        ctx.initiator = d.get();
        ctx.position = p;
        d->DispatchEvent(EventType::DragEnd, ctx);
    }
    // A release without a press ends only a drag.
    if (!touchDown_) return;
    touchDown_ = false;
    std::vector<GObjectPtr> chain;
    for (auto& w : chain_)
        if (auto o = w.lock()) chain.push_back(o);
    chain_.clear();
    EventContext ctx;
    ctx.initiator = chain.empty() ? nullptr : chain.front().get();
    ctx.position = p;
    Bubble(EventType::TouchEnd, chain, ctx);
    // Every pane that got TouchBegin gets TouchEnd, not just the one that scrolled.
    for (auto& w : scrollers_)
        if (auto o = w.lock())
            if (auto* c = dynamic_cast<GComponent*>(o.get()); c && c->scrollPane()) c->scrollPane()->TouchEnd();
    scrollers_.clear();
    activeScroller_.reset();
    if (auto b = std::dynamic_pointer_cast<GButton>(pressed_.lock())) b->SetPressed(false);
    pressed_.reset();
    dragCandidate_.reset();
    auto target = target_.lock();
    target_.reset();
    // A drag or a scroll has used up the press, or the handlers above have removed the target.
    if (clickCancelled_ || !target || target->isDisposed()) return;
    // A click needs the release over the pressed object (or inside it).
    GObjectPtr hit = HitTest(p);
    GObject* h = hit ? hit.get() : this;
    bool inside = false;
    // Releasing over a descendant of the target counts, but pressing a child and releasing over
    // its parent does not. For the root as target, any release counts.
    for (GObject* o = h; o; o = o->parentRaw())
        if (o == target.get()) inside = true;
    if (!inside) return;
    auto clickChain = Chain(target.get());
    EventContext cc;
    cc.initiator = target.get();
    cc.position = p;
    // Counted before the click is sent, so every handler along the chain sees the same number.
    for (auto& o : clickChain)
        if (o->listensClick()) ++cc.clickListenerCount;
    if (auto* tf = dynamic_cast<GTextField*>(target.get())) {
        std::string href = tf->LinkAt(tf->GlobalToLocal(p));
        if (!href.empty()) {
            EventContext lc;
            lc.initiator = tf;
            lc.position = p;
            lc.data = href;
            // The link event goes out first, and the ordinary click follows even if the first was
            // stopped, because each has its own context.
            Bubble(EventType::ClickLink, clickChain, lc);
        }
    }
    Bubble(EventType::Click, clickChain, cc);
}

void GRoot::StartDragObject(const GObjectPtr& obj, int) {
    if (!obj || obj->isDisposed()) return;
    dragging_ = obj;
    dragCandidate_.reset();
    // A drag started in the middle of a press must not end in a click on release.
    clickCancelled_ = true;
    if (auto* par = obj->parentRaw()) {
        Vec2 lp = par->GlobalToLocal(pointer_);
        Vec2 off = par->childOffset();
        // Fixes the distance between object and pointer at this moment; Move adds it back.
        // pointer_ therefore has to be up to date before the call.
        dragOffset_ = {obj->x() - (lp.x - off.x), obj->y() - (lp.y - off.y)};
    } else {
        dragOffset_ = {};
    }
}

void GRoot::StopDragObject(GObject* obj) {
    // Ends the drag only if obj is the one being dragged, and sends no DragEnd.
    if (dragging_.lock().get() == obj) dragging_.reset();
}

// ---- per frame

void GRoot::AdvanceClips(GObject* o, float dt) {
    // Clips in a hidden subtree stand still and go on from the same place once shown.
    if (!o->internalVisible()) return;
    if (auto* mc = dynamic_cast<GMovieClip*>(o)) {
        mc->Advance(dt);
        return;
    }
    if (auto* c = dynamic_cast<GComponent*>(o)) {
        const auto& kids = c->children();
        for (size_t i = 0; i < kids.size(); ++i) AdvanceClips(kids[i].get(), dt);
    }
}

void GRoot::Update(float dt) {
    // Whatever can move or hide objects runs before the clips advance, so AdvanceClips sees the
    // visibility of this frame.
    GTween::Update(dt);
    Transition::UpdateAll(dt);
    Timers::Update(dt);
    ScrollPane::UpdateAll(dt);
    AdvanceClips(this, dt);
    if (inspectorRequested_) {
        inspectorRequested_ = false;
        std::string file = inspectorFile.empty() ? engine::DataFolder::Path() + "/ui-tree.json" : inspectorFile;
        if (UiTreeDump::Write(file)) engine::Log::Info("gui: UI tree written to " + file);
    }
    // Trimming the cache once in 300 frames is about every five seconds at 60 frames per second.
    if (++frames_ % 300 == 0) TextureCache::inst().Trim();
}

// ---- drawing

void GRoot::DrawNode(DrawContext& dc, GObject* o, const Affine& parentM, float alpha, bool grayed, bool layeredTop,
                     std::vector<Layered>* deferred) {
    // Draws o and its subtree, with parentM, alpha and grayed being what the parents hand down.
    // Layered objects are not drawn on the way but put into deferred for the caller.
    if (!o->internalVisible() || o->isDisposed()) return;
    if (o->renderLayer() > 0 && !layeredTop) {
        std::optional<Rect> clip;
        if (dc.currentClip()) clip = *dc.currentClip();
        deferred->push_back({o, parentM, alpha, grayed, clip, static_cast<int>(deferred->size())});
        return;
    }
    float a = alpha * o->alpha();
    // 0.002 is about half a step of an 8-bit alpha, so the object would hardly leave a trace. Its
    // whole subtree is skipped with it.
    if (a <= 0.002f) return;
    bool g = grayed || o->grayed();
    o->EnsureLayout();
    Affine m = parentM * o->LocalMatrix();
    if (auto* b = dynamic_cast<GButton*>(o); b && b->downScale() != 1) {
        float s = b->downScale(), w = b->width(), h = b->height();
        // Scales about the centre: at 0.9 a button 100 wide is drawn from 5 to 95. HitNode does
        // not apply this, so the touch area keeps its size while the button is down.
        m = m * Affine::Translate(w / 2, h / 2) * Affine::Scale(s, s) * Affine::Translate(-w / 2, -h / 2);
    }
    auto* c = dynamic_cast<GComponent*>(o);
    if (!c) {
        // Leaves entirely outside the clip are skipped.
        if (dc.clippedOut(m.Bounds({0, 0, o->width(), o->height()}))) return;
        ++drawn_;
        o->DrawContent(dc, m, a, g);
        if (auto* l = dynamic_cast<GLoader*>(o))
            if (auto comp = l->component()) {
                Rect r = l->ContentRect();
                Vec2 cs = l->contentSize();
                // The same mapping as in HitNode; the two have to change together, or touches
                // would miss the picture.
                Affine lm = m * Affine::Translate(r.x, r.y) * Affine::Scale(cs.x > 0 ? r.w / cs.x : 1, cs.y > 0 ? r.h / cs.y : 1);
                DrawNode(dc, comp.get(), lm, a, g, false, deferred);
            }
        return;
    }
    ++drawn_;
    o->DrawContent(dc, m, a, g);
    bool clip = c->clipsChildren();
    // Pushed after the component's own content, so only the children are clipped. It must be
    // matched by the PopClip below.
    if (clip) dc.PushClip(m.Bounds({0, 0, c->width(), c->height()}));
    Vec2 off = c->childOffset();
    Affine cm = m * Affine::Translate(off.x, off.y);
    const auto& kids = c->children();
    for (size_t i = 0; i < kids.size(); ++i) {
        // The copied pointer keeps the child alive even if the list changes while it is drawn.
        GObjectPtr k = kids[i];
        DrawNode(dc, k.get(), cm, a, g, false, deferred);
    }
    if (clip) dc.PopClip();
}

void GRoot::DropFrame() {
    if (frameTex_) SDL_DestroyTexture(frameTex_);
    frameTex_ = nullptr;
    frameRenderer_ = nullptr;
    frameKept_ = false;
}

namespace {
// Adds r to disjoint rectangles, joining those it meets.
void addArea(std::vector<SDL_Rect>& areas, SDL_Rect r) {
    for (size_t i = 0; i < areas.size();) {
        // Near ones join too: one pass over the calls costs more than a few pixels.
        SDL_Rect grown{areas[i].x - 8, areas[i].y - 8, areas[i].w + 16, areas[i].h + 16};
        if (SDL_HasIntersection(&grown, &r)) {
            SDL_UnionRect(&areas[i], &r, &r);
            areas.erase(areas.begin() + static_cast<long>(i));
            // The joined rectangle is larger and may now meet ones already passed, so the search
            // starts over. With spans 0 to 10 and 30 to 40, adding 12 to 28 first gives 0 to 28
            // and then 0 to 40.
            i = 0;
        } else {
            ++i;
        }
    }
    areas.push_back(r);
}

// Where the calls of frames a and b differ, as screen rectangles. The calls
// both have are matched in order (a call left out or put in is found a few
// calls ahead); a pixel no unmatched call touches meets the same calls in
// the same order in both frames, so it is the same. False when a changed
// call's area is not known (a hook) or the areas pass `most` pixels.
bool changedAreas(const std::vector<DrawCommand>& a, const std::vector<DrawCommand>& b, int w, int h, int64_t most,
                  std::vector<SDL_Rect>& out) {
    out.clear();
    const SDL_Rect screen{0, 0, w, h};
    bool known = true;
    auto changed = [&](const DrawCommand& c) {
        SDL_Rect r;
        if (!DrawContext::ChangedArea(c, r)) known = false;
        if (!known || !SDL_IntersectRect(&r, &screen, &r)) return;
        addArea(out, r);
        if (out.size() > 8) {
            // Each rectangle costs a pass over all the calls, so more than eight are merged into
            // their bounding box.
            SDL_Rect all = out[0];
            for (const SDL_Rect& o : out) SDL_UnionRect(&all, &o, &all);
            out.assign(1, all);
        }
    };
    size_t i = 0, j = 0;
    while ((i < a.size() || j < b.size()) && known) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            ++i;
            ++j;
            continue;
        }
        bool matched = false;
        // Looks up to four calls ahead in either list. With A B C before and A X B C now, B is
        // found one call later in b, so only the area of X counts as changed.
        for (size_t k = 1; k <= 4 && !matched; ++k) {
            if (j < b.size() && i + k < a.size() && a[i + k] == b[j]) {
                for (size_t q = i; q < i + k; ++q) changed(a[q]);
                i += k;
                matched = true;
            } else if (i < a.size() && j + k < b.size() && a[i] == b[j + k]) {
                for (size_t q = j; q < j + k; ++q) changed(b[q]);
                j += k;
                matched = true;
            }
        }
        if (matched) continue;
        // With no match nearby, both calls count as changed: the old one has to vanish from its
        // place and the new one to appear in its own.
        if (i < a.size()) changed(a[i++]);
        if (j < b.size()) changed(b[j++]);
    }
    if (!known) return false;
    int64_t area = 0;
    // The rectangles do not overlap, so no pixel is counted twice. The sum is in 64 bits.
    for (const SDL_Rect& r : out) area += static_cast<int64_t>(r.w) * r.h;
    return area <= most;
}
}  // namespace

bool GRoot::DrawChanges(DrawContext& dc, SDL_Renderer* r, const std::vector<SDL_Rect>& changed,
                        const std::vector<bool>& hidden, const std::vector<std::vector<SDL_Rect>>* shown) {
    const auto& cmds = list_->cmds;
    SDL_RenderSetClipRect(r, nullptr);
    // Starts from the whole last picture, with the clip removed so that all of it is copied.
    SDL_RenderCopy(r, frameTex_, nullptr, nullptr);
    std::vector<SDL_Rect> areas(cmds.size());
    for (size_t i = 0; i < cmds.size(); ++i) DrawContext::ChangedArea(cmds[i], areas[i]);
    std::vector<bool> skip(cmds.size());
    engine::Engine* e = engine::Engine::Instance();
    size_t drawn = 0;
    for (const SDL_Rect& area : changed) {
        // Each changed rectangle is drawn from the cleared colour up, every
        // call that reaches it under a clip to it: within it, the pixels of
        // the frame drawn whole.
        SDL_RenderSetClipRect(r, &area);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, e ? e->clearR : 0, e ? e->clearG : 0, e ? e->clearB : 0, 255);
        SDL_RenderFillRect(r, &area);
        for (size_t i = 0; i < cmds.size(); ++i) {
            // A call is skipped for this rectangle if later pictures hide it or it does not reach
            // the rectangle. One that reaches two rectangles is drawn, and counted, twice.
            skip[i] = (i < hidden.size() && hidden[i]) || !SDL_HasIntersection(&areas[i], &area);
            drawn += !skip[i];
        }
        dc.SetBound(&area);
        dc.Replay(*list_, 0, cmds.size(), &skip, shown);
        dc.SetBound(nullptr);
    }
    // The target has been painted by now, so on false the caller must clear it and draw the frame
    // whole.
    if (dc.inexactUnderBound() > 0) return false;
    drawnCalls_ = drawn;
    return true;
}

void GRoot::KeepFrame(SDL_Renderer* r, const std::vector<SDL_Rect>* only) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(r, &ow, &oh);
    // A texture belongs to the renderer that made it, so a new renderer needs a new copy.
    if (!frameTex_ || frameRenderer_ != r) {
        DropFrame();
        frameTex_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ow, oh);
        if (!frameTex_) return;
        SDL_SetTextureBlendMode(frameTex_, SDL_BLENDMODE_NONE);
        frameRenderer_ = r;
    }
    SDL_RenderSetClipRect(r, nullptr);
    const SDL_Rect whole{0, 0, ow, oh};
    std::vector<SDL_Rect> all{whole};
    bool ok = true;
    // With only given, just those rectangles are read back and the rest of the copy stays. That is
    // right only if the copy already held the previous frame, which DrawPrepared checks first.
    for (const SDL_Rect& area : only ? *only : all) {
        void* px = nullptr;
        int pitch = 0;
        if (area.w <= 0 || area.h <= 0) continue;
        if (SDL_LockTexture(frameTex_, &area, &px, &pitch) != 0) {
            ok = false;
            break;
        }
        ok = SDL_RenderReadPixels(r, &area, SDL_PIXELFORMAT_ARGB8888, px, pitch) == 0;
        SDL_UnlockTexture(frameTex_);
        if (!ok) break;
    }
    // One failed rectangle leaves the copy a mixture of two frames, so none of it may be used.
    frameKept_ = ok;
}

void GRoot::DropLayer() {
    if (layerTex_) SDL_DestroyTexture(layerTex_);
    layerTex_ = nullptr;
    layerRenderer_ = nullptr;
    // An empty list marks the layer as unusable for DrawPrepared.
    layerCmds_.clear();
}

// Records this frame's calls into list_ and returns whether the picture may differ from the last
// one. Hooks always count as a difference, as what they draw is not known.
bool GRoot::PrepareDraw(SDL_Renderer* r) {
    if (!r) return false;
    auto& cache = TextureCache::inst();
    if (cache.renderer() != r) cache.SetRenderer(r);
    cache.BeginFrame();
    drawn_ = 0;
    list_->clear();
    DrawContext dc(r);
    dc.Record(list_.get());
    std::vector<Layered> deferred;
    DrawNode(dc, this, Affine{}, 1, false, false, &deferred);
    // Render layers above 0 are drawn last, lowest layer first; a deferred
    // object may defer its own layered children again.
    for (size_t pass = 0; pass < 4 && !deferred.empty(); ++pass) {
        // Takes the entries out first, because DrawNode adds to deferred while this round is
        // drawn. Those found now are sorted and drawn in the next of at most four rounds.
        std::vector<Layered> list = std::move(deferred);
        deferred.clear();
        std::stable_sort(list.begin(), list.end(), [](const Layered& a, const Layered& b) {
            return a.obj->renderLayer() < b.obj->renderLayer();
        });
        for (auto& e : list) {
            // The object is entered without its ancestors, so their clip is put back by hand.
            if (e.clip) dc.PushClip(*e.clip);
            DrawNode(dc, e.obj, e.parentM, e.alpha, e.grayed, true, &deferred);
            if (e.clip) dc.PopClip();
        }
    }
    dc.Record(nullptr);
    preparedFor_ = r;
    // A texture let go since the last frame may have left its address to a
    // new one: then the same calls can draw something else.
    return list_->hasHooks || cache.generation() != lastGeneration_ || list_->cmds != lastList_->cmds;
}


void GRoot::Draw(SDL_Renderer* r) {
    if (!r) return;
    PrepareDraw(r);
    DrawPrepared(r);
}

void GRoot::DrawPrepared(SDL_Renderer* r) {
    if (!r) return;
    if (preparedFor_ != r) PrepareDraw(r);
    // A recording serves one draw; the next one needs a new PrepareDraw.
    preparedFor_ = nullptr;
    DrawContext dc(r);
    const auto& cmds = list_->cmds;
    drewKeptLayer_ = false;
    drewKeptFrame_ = false;
    drawnCalls_ = cmds.size();
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(r, &ow, &oh);
    // The picture of the calls that begin the frame and stayed the same (a
    // still board, a window under a dialog and its dim) is drawn from a copy
    // kept of it. Only where the copy is exact: the software renderer
    // drawing 1:1 into the design space.
    bool exact = drawCaches && dc.software() && dc.unitScale() && ow == UIConfig::kDesignWidth &&
                 oh == UIConfig::kDesignHeight && SDL_GetRenderTarget(r) == nullptr;
    auto& cache = TextureCache::inst();
    // What later opaque pictures hide entirely is not drawn.
    std::vector<bool> hidden;
    std::vector<std::vector<SDL_Rect>> parts;
    hiddenCalls_ = drawCaches ? dc.FindHidden(*list_, hidden, &parts) : 0;
    const std::vector<bool>* skip = hiddenCalls_ ? &hidden : nullptr;
    const std::vector<std::vector<SDL_Rect>>* shown = drawCaches ? &parts : nullptr;
    size_t from = 0;
    // The copy holds the colour the frame was cleared to as well.
    uint32_t clear = 0;
    if (engine::Engine* e = engine::Engine::Instance())
        clear = (uint32_t{e->clearR} << 16) | (uint32_t{e->clearG} << 8) | e->clearB;
    // Where this frame differs from the last, when that is a small part of
    // the screen (a pulse, a moving piece): the last picture is copied and
    // drawn again only there.
    std::vector<SDL_Rect> changed;
    // Gives up when the changed areas pass a quarter of the screen. A new cache generation rules
    // the comparison out, since equal calls may then mean different textures.
    bool fewChanges = exact && keepFrames && lastGeneration_ == cache.generation() &&
                      changedAreas(lastList_->cmds, cmds, ow, oh, static_cast<int64_t>(ow) * oh / 4, changed);
    // The kept layer is usable only if its calls are exactly the first calls of this frame, over
    // the same clear colour and with the same textures.
    const bool layerFits = exact && layerTex_ && layerRenderer_ == r && layerGeneration_ == cache.generation() &&
                           layerClear_ == clear && !layerCmds_.empty() && layerCmds_.size() <= cmds.size() &&
                           std::equal(layerCmds_.begin(), layerCmds_.end(), cmds.begin());
    if (fewChanges) {
        // Worth it only when what is drawn again there costs less than the
        // calls after the kept leading ones (a call costs about this many
        // pixels besides its own).
        constexpr double kPerCall = 2000;
        size_t lead = layerFits ? layerCmds_.size() : 0;
        double again = 0, after = 0;
        for (size_t i = 0; i < cmds.size(); ++i) {
            SDL_Rect a;
            if ((i < hidden.size() && hidden[i]) || !DrawContext::ChangedArea(cmds[i], a)) continue;
            if (i >= lead) after += static_cast<double>(a.w) * a.h + kPerCall;
            for (const SDL_Rect& d : changed) {
                SDL_Rect x;
                // Every pair of call and changed rectangle has its cost: a call covering two
                // rectangles of 50 by 50 adds 2 * (2500 + 2000) = 9000.
                if (SDL_IntersectRect(&a, &d, &x)) again += static_cast<double>(x.w) * x.h + kPerCall;
            }
        }
        // (Drawing again also clears and reads back the changed rectangles.)
        for (const SDL_Rect& d : changed) again += 2.0 * d.w * d.h;
        fewChanges = again < after;
    }
    if (fewChanges && frameKept_ && frameTex_ && frameRenderer_ == r && frameGeneration_ == cache.generation() &&
        frameClear_ == clear) {
        if (DrawChanges(dc, r, changed, hidden, shown)) {
            drewKeptFrame_ = true;
            lastFew_ = true;
            // The rest of the copy already matches, so only the changed rectangles are read back.
            KeepFrame(r, &changed);
            frameGeneration_ = cache.generation();
            olderGeneration_ = lastGeneration_;
            lastGeneration_ = cache.generation();
            // After both swaps olderList_ holds the last frame, lastList_ this one, and list_ the
            // oldest, whose storage the next recording reuses. The generations move along in step.
            std::swap(olderList_, lastList_);
            std::swap(list_, lastList_);
            return;
        }
        // A call whose pixels under a clip are not sure: the frame is drawn
        // whole, and the next few are not kept (the same call is likely there).
        frameRest_ = 8;
        // DrawChanges has already painted the target, so it is cleared before the whole frame is
        // drawn over it.
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, static_cast<Uint8>(clear >> 16), static_cast<Uint8>(clear >> 8),
                               static_cast<Uint8>(clear), 255);
        SDL_RenderClear(r);
        drawnCalls_ = cmds.size();
    }
    if (exact) {
        // The calls the same as the last two frames', from the first (a hook
        // never is: what it draws is not known). Two, so that calls changing
        // every other frame do not make a copy each frame that is never used.
        size_t same = 0;
        if (lastGeneration_ == cache.generation() && olderGeneration_ == cache.generation()) {
            const auto& last = lastList_->cmds;
            const auto& older = olderList_->cmds;
            size_t n = std::min({cmds.size(), last.size(), older.size()});
            while (same < n && cmds[same] == last[same] && cmds[same] == older[same]) ++same;
        }
        if (layerFits) {
            SDL_RenderSetClipRect(r, nullptr);
            SDL_RenderCopy(r, layerTex_, nullptr, nullptr);
            drewKeptLayer_ = true;
            // The copy stands for these calls, so the replay begins after them.
            from = layerCmds_.size();
        }
        // A longer run that stayed the same for a second frame is kept when
        // it draws more than a copy of the screen costs.
        double area = 0;
        for (size_t i = from; i < same; ++i) area += DrawContext::TouchedPixels(cmds[i]);
        // Only a run longer than the kept one is worth a new copy, and only if its calls touch at
        // least as many pixels as the screen has.
        if (same > from && area >= static_cast<double>(ow) * oh) {
            // Drawn as if the frame ended there: what later calls hide now
            // may show in a later frame.
            std::vector<bool> prefixHidden;
            std::vector<std::vector<SDL_Rect>> prefixParts;
            size_t n = dc.FindHidden(*list_, prefixHidden, &prefixParts, same);
            dc.Replay(*list_, from, same, n ? &prefixHidden : nullptr, &prefixParts);
            // The run is on the target already. Reading it back before later calls are drawn is
            // what keeps them out of the copy.
            from = same;
            if (!layerTex_ || layerRenderer_ != r) {
                DropLayer();
                layerTex_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ow, oh);
                if (layerTex_) SDL_SetTextureBlendMode(layerTex_, SDL_BLENDMODE_NONE);
                layerRenderer_ = r;
            }
            void* px = nullptr;
            int pitch = 0;
            // Emptied first, so a failed lock or read leaves a layer that will not be used.
            layerCmds_.clear();
            if (layerTex_ && SDL_LockTexture(layerTex_, nullptr, &px, &pitch) == 0) {
                SDL_RenderSetClipRect(r, nullptr);
                bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px, pitch) == 0;
                SDL_UnlockTexture(layerTex_);
                if (ok) {
                    layerCmds_.assign(cmds.begin(), cmds.begin() + static_cast<long>(same));
                    layerGeneration_ = cache.generation();
                    layerClear_ = clear;
                }
            }
        }
        drawnCalls_ = cmds.size() - from;
    } else if (layerTex_ && drawCaches) {
        DropLayer();  // no exact copy here: its memory goes
    }
    // Draws whatever the kept layer did not cover, or the whole frame when from is still 0.
    dc.Replay(*list_, from, cmds.size(), skip, shown);
    // A frame that changed little from the last is kept for the next, which
    // will likely change little too.
    if (!drawCaches) {
        // A comparison draw leaves the kept frame to the calls it was made of.
        if (cmds != lastList_->cmds) frameKept_ = false;
    } else if (fewChanges && frameRest_ > 0) {
        // The pause is counted in frames with few changes only; others leave it as it is.
        --frameRest_;
        frameKept_ = false;
    } else if (fewChanges && !lastFew_) {
        // One frame of small changes may be all: the copy waits for a second.
        frameKept_ = false;
    } else if (fewChanges) {
        // The second such frame in a row is read back whole, as the base for drawing only the
        // changes in the next.
        KeepFrame(r, nullptr);
        frameGeneration_ = cache.generation();
        frameClear_ = clear;
    } else {
        frameKept_ = false;
        if (!exact && frameTex_) DropFrame();
    }
    // A draw with the caches off leaves this as it was, so it does not disturb the count of such
    // frames.
    if (drawCaches) lastFew_ = fewChanges;
    olderGeneration_ = lastGeneration_;
    lastGeneration_ = cache.generation();
    std::swap(olderList_, lastList_);
    std::swap(list_, lastList_);
}

void GRoot::DrawDetached(SDL_Renderer* r, GObject* o) {
    if (!r || !o) return;
    auto& cache = TextureCache::inst();
    if (cache.renderer() != r) cache.SetRenderer(r);
    DrawContext dc(r);
    std::vector<Layered> deferred;
    // Passing layeredTop as true draws o at once even if it has a render layer of its own. Nothing
    // is recorded, so the lists used to compare frames stay as they are.
    DrawNode(dc, o, Affine{}, 1, false, true, &deferred);
}

}  // namespace gui
