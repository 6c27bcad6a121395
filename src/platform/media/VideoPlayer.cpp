/*
 * Moves a playback time on by the game's delta and hands the clip and time to the target texture,
 * which paints when looked at.
 */
#include "platform/media/VideoPlayer.h"

#include <cmath>

#include "platform/time/Time.h"

namespace kr {

void VideoPlayer::onEnabled() {
    if (playOnAwake && clip) play();
}

void VideoPlayer::setClip(VideoClipRef newClip) {
    clip = std::move(newClip);
    playing_ = false;
    if (playOnAwake && clip && isActiveAndEnabled()) play();
}

void VideoPlayer::play() {
    if (!clip) return;
    prepared_ = true;
    playing_ = true;
    time_ = 0;
    // Queues the frame at time 0 without waiting for the next update.
    paint();
}

void VideoPlayer::stop() {
    playing_ = false;
    time_ = 0;
}

void VideoPlayer::onUpdate() {
    if (!playing_ || !clip) return;
    time_ += static_cast<double>(time().deltaTime());
    if (time_ >= clip->length) {
        if (isLooping) {
            // Keeps the overshoot: 10.05 in a clip of 10 goes on from 0.05.
            time_ = clip->length > 0 ? std::fmod(time_, clip->length) : 0;
        } else {
            time_ = clip->length;
            playing_ = false;
        }
        paint();
        // Raised last, so a handler that calls play() or setClip() is not overwritten by this
        // update.
        loopPointReached.raise();
        return;
    }
    paint();
}

void VideoPlayer::paint() {
    if (!targetTexture || !clip || !clip->painter) return;
    targetTexture->paintLater(clip, time_);
}

}  // namespace kr
