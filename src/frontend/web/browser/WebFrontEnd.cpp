/*
 * Connects the engine to the page's script in both directions. Each poll drains the page's waiting
 * events into the caller's input, and each paint encodes the draw list into one reused frame whose
 * arrays are passed as pointers and counts. Sound and vibration are pushed instead: playOut hooks
 * a sink onto the mixer and a handler onto the device, and these call the page whenever the engine
 * produces samples or a buzz.
 */
#include "frontend/web/WebFrontEnd.h"

#include <emscripten.h>

#include <algorithm>
#include <vector>

#include "frontend/web/PageEvents.h"
#include "frontend/web/PaintFrame.h"
#include "platform/core/Device.h"
#include "platform/media/AudioMixer.h"

// The page's half, in js/page.js and js/painter.js.
EM_JS(int, kr_page_take_events, (float* records, int capacity),
      { return Module.krPage.takeEvents(HEAPF32, records >> 2, capacity); });
EM_JS(void, kr_page_paint,
      (const void* vertices, int vertexCount, const void* texts, int textCount, const char* chars,
       int charCount, float r, float g, float b),
      {
          Module.krPainter.paint(vertices, vertexCount, texts, textCount, chars, charCount, r, g,
                                 b);
      });
// The pointer is a byte address and HEAPF32 is indexed in floats, hence the shift: address 4096 is
// element 1024. subarray gives a view of the program's memory, not a copy, so its contents change
// when that memory is reused.
EM_JS(void, kr_page_audio, (const float* samples, int count, int rate),
      { Module.krPage.playSamples(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), rate); });
EM_JS(void, kr_page_vibrate, (int milliseconds), { Module.krPage.vibrate(milliseconds); });
EM_JS(int, kr_page_has_motor, (), { return Module.krPage.hasMotor() ? 1 : 0; });
EM_JS(void, kr_page_quit, (), { Module.krPage.gameQuit(); });

namespace kr {

namespace {

constexpr int kEventsPerTake = 256;
// A tick under the finger for a touch, a buzz one notices for a hold or an out.
constexpr int kShortBuzzMilliseconds = 25;
constexpr int kLongBuzzMilliseconds = 160;

class WebFrontEnd : public FrontEnd {
public:
    // Sized once for a full take, so polling allocates nothing here; the capacity passed to the
    // page must stay in step with this size, as the page writes straight into the buffer.
    WebFrontEnd() : events_(kEventsPerTake * kPageEventWords) {}

    void playOut(AudioMixer& audio, Device& device, Log&) override {
        // A repeated call with the mixer already playing must not connect a second sink.
        if (mixer_ == &audio) return;
        mixer_ = &audio;
        // The speakers leave the mixer played before as they are replaced.
        speakers_ = audio.addSink([](const float* samples, std::size_t count) {
            kr_page_audio(samples, static_cast<int>(count), AudioMixer::kSampleRate);
        });
        device.setHasMotor(kr_page_has_motor() != 0);
        // Devices stay in this list after stopPlayingOut, because their handlers stay attached
        // too; adding another on the next playOut would send each buzz to the page twice.
        if (std::find(buzzing_.begin(), buzzing_.end(), &device) != buzzing_.end()) return;
        buzzing_.push_back(&device);
        device.vibrated.add([](Buzz buzz) {
            kr_page_vibrate(buzz == Buzz::Long ? kLongBuzzMilliseconds : kShortBuzzMilliseconds);
        });
    }

    void stopPlayingOut() override {
        speakers_.disconnect();
        // Forgetting the mixer lets a later playOut with the same one get past its early return
        // and connect again.
        mixer_ = nullptr;
    }

    void pollEvents(FrontEndInput& into) override {
        int taken = 0;
        // A full batch may have left more events waiting, so only a short one ends the loop: 300
        // events come as 256 and then 44, while exactly 256 need a second, empty take.
        do {
            taken = kr_page_take_events(events_.data(), kEventsPerTake);
            applyPageEvents(into, events_.data(), static_cast<std::size_t>(taken));
        } while (taken == kEventsPerTake);
    }

    void paint(const DrawList& list) override {
        frame_.encode(list);
        const Color c = frame_.clearColor;
        kr_page_paint(frame_.vertices.data(), static_cast<int>(frame_.vertices.size()),
                      frame_.texts.data(), static_cast<int>(frame_.texts.size()),
                      frame_.chars.data(), static_cast<int>(frame_.chars.size()), c.r, c.g, c.b);
    }

    bool saveScreenshot(const std::filesystem::path&, std::string& error) override {
        error = "the page paints on its canvas; take the browser's screenshot";
        return false;
    }

private:
    std::vector<float> events_;
    PaintFrame frame_;
    AudioMixer::Connection speakers_;
    const AudioMixer* mixer_ = nullptr;   // the one played out
    std::vector<const Device*> buzzing_;  // devices whose buzz is passed on
};

}  // namespace

std::unique_ptr<FrontEnd> openWebFrontEnd() {
    return std::make_unique<WebFrontEnd>();
}

void tellPageGameQuit() {
    kr_page_quit();
}

}  // namespace kr
