/*
 * Steps through a movie item's frames by accumulated time and draws the current one stretched over
 * the object's box.
 */
#include "gui/GMovieClip.h"

#include "gui/DrawContext.h"
#include "gui/PackageItem.h"
#include "gui/TextureCache.h"

namespace gui {

Color modulate(Color c, float alpha, bool grayed);

void GMovieClip::SetItem(PackageItem* item) {
    if (disposed_) return;
    item_ = item;
    frame_ = 0;
    elapsed_ = 0;
    // A missing interval becomes 0.1, as the loop in Advance ends only with a positive one.
    if (item) interval_ = item->interval > 0 ? item->interval : 0.1f;
}

void GMovieClip::SetPlaying(bool p) {
    if (!disposed_) playing_ = p;
}

int GMovieClip::frameCount() const { return item_ ? static_cast<int>(item_->frames.size()) : 0; }
int GMovieClip::frame() const { return frame_; }

void GMovieClip::SetFrame(int f) {
    if (disposed_) return;
    int n = frameCount();
    // Wraps both ways: with 5 frames, 7 gives 2 and -1 gives 4.
    frame_ = n > 0 ? ((f % n) + n) % n : 0;
    elapsed_ = 0;
}

void GMovieClip::Advance(float dt) {
    if (disposed_ || !playing_ || frameCount() <= 1) return;
    elapsed_ += dt * timeScale;
    // A long step may pass several frames: 0.25 at interval 0.1 moves two and carries about 0.05
    // over.
    while (elapsed_ >= interval_) {
        elapsed_ -= interval_;
        frame_ = (frame_ + 1) % frameCount();
    }
}

void GMovieClip::DrawContent(DrawContext& dc, const Affine& m, float alpha, bool grayed) {
    if (!item_) return;
    if (auto* t = item_->Texture(grayed, frame_, width_, height_))
        dc.DrawTexture(t->tex, m, {0, 0, width_, height_}, {0, 0, 1, 1}, modulate(color_, alpha, grayed));
}

}  // namespace gui
