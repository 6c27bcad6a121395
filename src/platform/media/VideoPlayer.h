#pragma once

#include "platform/core/Hook.h"
#include "platform/media/RenderTexture.h"
#include "platform/media/VideoClip.h"
#include "platform/scene/Behaviour.h"

namespace kr {

// Plays a clip into a surface in game time, so a pause holds it.
class VideoPlayer : public Behaviour {
public:
    using Behaviour::Behaviour;

    VideoClipRef clip;
    RenderTextureRef targetTexture;
    bool playOnAwake = false;  // plays by itself whenever its object is shown with a clip
    bool isLooping = false;

    void onEnabled() override;
    void onDisabled() override { playing_ = false; }
    void onUpdate() override;

    // Gives the player a clip; one that plays by itself starts it at once
    // when its object is shown.
    void setClip(VideoClipRef newClip);
    void prepare() { prepared_ = clip != nullptr; }
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    bool isPrepared() const { return prepared_; }
    double playbackTime() const { return time_; }

    Hook<> loopPointReached;  // the clip reached its end

private:
    void paint();

    bool playing_ = false;
    bool prepared_ = false;
    double time_ = 0;
};

}  // namespace kr
