#pragma once

#include <memory>
#include <string>

#include "platform/media/VideoFrame.h"
#include "platform/ui/Color.h"

namespace kr {

// A surface a video player paints into and a UI element shows. Clearing it
// to transparent keeps an old frame from flashing before a new clip starts.
class RenderTexture {
public:
    explicit RenderTexture(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    const VideoFrame& frame() const { return frame_; }
    VideoFrame& frame() { return frame_; }
    Color clearColor() const { return clearColor_; }

    // Fills with one colour; the depth buffer is cleared with it.
    void clear(Color color) {
        frame_.clear();
        clearColor_ = color;
    }
    // Drops what the surface holds (its storage), as before reuse.
    void release() { clear(Color::clear()); }

private:
    std::string name_;
    VideoFrame frame_;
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
