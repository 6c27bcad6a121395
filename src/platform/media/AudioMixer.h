#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/media/AudioClip.h"

namespace kr {

// The engine's sound: every clip playing, mixed down to one mono stream at
// a fixed rate. Sources play clips as voices; each voice plays once (or
// round and round until its source stops it), at its source's volume, under
// the listener's volume (0 mutes everything). The
// mixer advances with the frame's wall time, not game time, so a whistle
// finishes even while the game is paused. Without a sink (headless runs)
// voices still advance and end, but nothing is rendered. Several sinks can
// listen at once (the speakers and a recording), each given every block.
class AudioMixer {
    using Sinks = std::vector<std::pair<int, std::function<void(const float*, std::size_t)>>>;

public:
    static constexpr int kSampleRate = 22050;

    // Receives each block of rendered samples, in order.
    using Sink = std::function<void(const float* samples, std::size_t count)>;

    // A sink stays attached while its connection lives. Either may go first:
    // a connection that outlives its mixer has nothing left to detach.
    class [[nodiscard]] Connection {
    public:
        Connection() = default;
        Connection(Connection&& other) noexcept = default;
        Connection& operator=(Connection&& other) noexcept;
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;
        ~Connection() { disconnect(); }
        void disconnect();

    private:
        friend class AudioMixer;
        Connection(std::weak_ptr<Sinks> sinks, int id) : sinks_(std::move(sinks)), id_(id) {}
        std::weak_ptr<Sinks> sinks_;
        int id_ = 0;
    };

    // Starts `clip` once for `source` (an opaque key), over whatever it
    // plays; `loop` starts it again from its start at its end, until stopped.
    void play(const void* source, AudioClipRef clip, float volume, bool loop = false);
    void stop(const void* source);
    // Lets what `source` plays run to its end on its own, as when the source
    // goes with its scene: a button's click as its press loads the next one.
    // A loop has no end to run to: it stops.
    void release(const void* source);
    void setVolume(const void* source, float volume);
    bool isPlaying(const void* source) const;
    std::size_t voiceCount() const { return voices_.size(); }
    // The voices that end on their own: all but the loops.
    std::size_t endingVoiceCount() const;

    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float volume);

    // Adds a sink, attached until the connection goes.
    Connection addSink(Sink sink);
    bool hasSink() const { return !sinks_->empty(); }

    // Moves the sound on by `seconds`, rendering it into the sink if any.
    void advance(double seconds);
    // Renders `count` samples into `out` (overwritten) and moves voices on.
    void render(float* out, std::size_t count);

private:
    struct Voice {
        const void* source = nullptr;
        AudioClipRef clip;
        float volume = 1;
        double position = 0;  // in the clip's own samples
        bool loop = false;
    };

    void skip(std::size_t count);
    static void moveOn(Voice& v, double samples);
    void dropEnded();

    std::vector<Voice> voices_;
    std::vector<float> block_;
    std::shared_ptr<Sinks> sinks_ = std::make_shared<Sinks>();
    int nextSinkId_ = 1;
    float listenerVolume_ = 1;
    double owed_ = 0;  // fraction of a sample carried from frame to frame
};

}  // namespace kr
