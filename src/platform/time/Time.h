#pragma once

#include <cstdint>

namespace kr {

// The frame clock. Game time is frame time multiplied by the global scale,
// so a scale of 0 (pause) holds every wait, clock and counter that uses it.
class Time {
public:
    // Unscaled length of the current frame, seconds.
    float frameTime() const { return frameTime_; }
    // Game time of the current frame, seconds (frame time x scale).
    float deltaTime() const { return frameTime_ * timeScale_; }
    // Global game-time scale; 1 normal, 0 paused. Never negative.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Game time since the engine started, seconds.
    double gameTime() const { return gameTime_; }
    // Frames begun since the engine started; the first frame is 1.
    std::uint64_t frameCount() const { return frameCount_; }

    // Called by the frame loop at the top of each frame.
    void beginFrame(float frameSeconds);
    // Stands the clock where another run's stood (a replay's start).
    void setClock(double gameTime, std::uint64_t frameCount) {
        gameTime_ = gameTime;
        frameCount_ = frameCount;
    }

private:
    float frameTime_ = 0;
    float timeScale_ = 1;
    double gameTime_ = 0;
    std::uint64_t frameCount_ = 0;
};

}  // namespace kr
