#pragma once

#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/media/VideoClip.h"
#include "platform/media/VideoFrame.h"

namespace kr {

// A surface a video player paints into and a UI element shows. Clearing it
// to transparent keeps an old frame from flashing before a new clip starts.
//
// A player hands over its frame as a clip and a time, painted when the
// surface is next looked at: a frame nobody draws (a headless run, a screen
// not shown) is never painted. Painters are pure functions of their clip's
// time, so when a frame is painted does not change what it holds.
class RenderTexture {
public:
    explicit RenderTexture(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    const VideoFrame& frame() const {
        paintPending();
        return frame_;
    }
    VideoFrame& frame() {
        paintPending();
        return frame_;
    }
    Color clearColor() const { return clearColor_; }

    // The surface's next content: cleared, then `clip` at `time` once it is
    // looked at. A later paint or clear replaces it.
    void paintLater(const VideoClipRef& clip, double time) {
        pending_ = clip;
        pendingTime_ = time;
    }

    // Fills with one colour; the depth buffer is cleared with it.
    void clear(Color color) {
        pending_ = nullptr;
        frame_.clear();
        clearColor_ = color;
    }
    // Drops what the surface holds (its storage), as before reuse.
    void release() { clear(Color::clear()); }

private:
    void paintPending() const {
        if (!pending_) return;
        const VideoClipRef clip = std::move(pending_);
        pending_ = nullptr;
        frame_.clear();
        if (clip->painter) clip->painter(pendingTime_, frame_);
    }

    std::string name_;
    // Painted on demand by the const accessor too: what it shows is the
    // same either way.
    mutable VideoFrame frame_;
    mutable VideoClipRef pending_;
    double pendingTime_ = 0;
    Color clearColor_ = Color::clear();
};

using RenderTextureRef = std::shared_ptr<RenderTexture>;

// The render target draws go to: a texture, or the screen when none.
class RenderTargets {
public:
    RenderTexture* active() const { return active_.get(); }
    const RenderTextureRef& activeRef() const { return active_; }
    void setActive(RenderTextureRef target) { active_ = std::move(target); }
    // Clears the active texture; the screen is cleared by the front end.
    void clear(Color color) {
        if (active_) active_->clear(color);
    }

private:
    RenderTextureRef active_;
};

}  // namespace kr
