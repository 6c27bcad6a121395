/*
 * Plays a recorded match back on a game engine of its own, with controls drawn over the picture.
 * Each step hands the engine what the playback has next and runs one frame; steps() decides how
 * many to ask for from the paused, fast and skipping flags. Presses and keys come from the
 * viewer's own input and end in act(), which changes those flags, starts over, shares or leaves.
 */
#include "app/ReplayViewer.h"

#include "app/GameEngine.h"
#include "match/PlayerSelection.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/DrawListFit.h"
#include "platform/scene/Scene.h"

namespace kr {

namespace {

// Steps a frame may run on the way to the next raid: some five seconds of
// play, so the window stays alive while it goes.
constexpr int kSkipStepsAFrame = 300;

}  // namespace

std::variant<std::unique_ptr<ReplayViewer>, ReplayRefusal> ReplayViewer::open(Replay replay,
                                                                              FrontEnd& frontEnd,
                                                                              bool sharing) {
    auto recorded = parsePlayArguments(replay.options);
    if (const auto* error = std::get_if<OptionsError>(&recorded))
        return ReplayRefusal{"this replay is damaged (its options: " + error->message +
                             ") and cannot be played"};
    return std::unique_ptr<ReplayViewer>(
        new ReplayViewer(std::move(replay), std::get<Options>(recorded), frontEnd, sharing));
}

ReplayViewer::ReplayViewer(Replay replay, Options options, FrontEnd& frontEnd, bool sharing)
    : ViewerEngine{makeGameEngine(options, nullptr)},
      Play(*owned),
      options_(std::move(options)),
      frontEnd_(frontEnd),
      playback_(std::move(replay)),
      controls_(sharing) {
    begin();
}

ReplayViewer::~ReplayViewer() {
    frontEnd_.stopPlayingOut();  // before the engine and its mixer go
}

// Plays from the start on an engine of its own: the recorded state, the
// recorded match, the scripted player if one played it.
void ReplayViewer::begin() {
    // An engine with a scene has already played, so starting again stops its sound, replaces it,
    // points Play at the new one and rewinds the playback. The chosen speed is left as it was.
    if (owned->scene()) {
        frontEnd_.stopPlayingOut();
        owned = makeGameEngine(options_, nullptr);
        setEngine(*owned);
        playback_ = ReplayPlayback(playback_.replay());
    }
    frontEnd_.playOut(engine().audio(), engine().device(), engine().log());
    addAutoplay(engine(), options_);
    playback_.begin(engine());
    paused_ = skipping_ = false;
}

ReplayState ReplayViewer::state() const {
    ReplayState s;
    s.paused = paused_;
    s.fast = fast_;
    s.skipping = skipping_;
    s.ended = playback_.done();
    s.played = static_cast<double>(playback_.stepsPlayed()) * StepClock::kStep;
    s.length = static_cast<double>(playback_.replay().steps) * StepClock::kStep;
    return s;
}

void ReplayViewer::act(ReplayAction action) {
    switch (action) {
        case ReplayAction::PlayOrPause:
            paused_ = !paused_;
            // Pausing has to end a skip as well, since steps() looks at skipping_ before paused_.
            skipping_ = false;
            break;
        case ReplayAction::Faster:
            fast_ = !fast_;
            break;
        case ReplayAction::NextRaid:
            skipping_ = !playback_.done();
            paused_ = false;
            // Remembers a turn already showing, so that step() waits for it to go and another to
            // come.
            turnWasOn_ = raidTurnOn();
            break;
        case ReplayAction::Again:
            begin();
            break;
        case ReplayAction::Share:
            if (share) share(encodeReplay(playback_.replay()));
            break;
        case ReplayAction::Leave:
            left_ = true;
            break;
    }
}

void ReplayViewer::polled(const FrontEndInput&) {
    viewerInput_.beginFrame();
    for (const PointerEvent& e : viewerInput_.pointerEvents())
        if (e.kind == PointerEvent::Kind::Press) press(e.position);
    key(viewerInput_);
}

// A press on the window, in its canvas, lands on the picture where the
// picture's fit put it.
void ReplayViewer::press(Vector2 canvasPoint) {
    // Goes through three conversions: window canvas units to window pixels, those to the picture's
    // pixels, and those to the picture's canvas units, in which the controls are laid out.
    const Vector2 pixels = CanvasSpace::forScreen(viewerScreen_).toPixels(canvasPoint);
    const Vector2 inPicture = PictureFit::of(engine().screen(), viewerScreen_).toPicture(pixels);
    const CanvasSpace picture = CanvasSpace::forScreen(
        engine().screen(), engine().scene() ? engine().scene()->layoutWidth : kCanvasWidth);
    if (const auto action = controls_.at(picture.toCanvas(inPicture), state())) act(*action);
}

void ReplayViewer::key(const Input& keys) {
    if (keys.keyDown(Key::Space))
        act(playback_.done() ? ReplayAction::Again : ReplayAction::PlayOrPause);
    if (keys.keyDown(Key::F)) act(ReplayAction::Faster);
    if (keys.keyDown(Key::Right)) act(ReplayAction::NextRaid);
    if (keys.backKeyDown()) act(ReplayAction::Leave);
}

// Skipping ignores the steps due and asks for a full batch, which step() may cut short. At double
// speed 3 steps due become 6.
int ReplayViewer::steps(int due) {
    if (left_ || playback_.done()) return 0;
    if (skipping_) return kSkipStepsAFrame;
    if (paused_) return 0;
    return fast_ ? 2 * due : due;
}

// Returns false when the playback hands in nothing, or when a skip arrives. Arriving means the
// turn goes from off to on: for a skip begun during a turn, the readings on, off, on stop it at
// the second on.
bool ReplayViewer::step() {
    if (!playback_.handInNext(engine())) return false;
    engine().frame(StepClock::kStep);
    if (!skipping_) return true;
    const bool on = raidTurnOn();
    if (on && !turnWasOn_) skipping_ = false;
    turnWasOn_ = on;
    return skipping_;
}

void ReplayViewer::close() {
    left_ = closed_ = true;
}

// Either object showing counts as a turn; without a scene or a PlayerSelection in it there is
// none.
bool ReplayViewer::raidTurnOn() const {
    const Scene* scene = engine().scene();
    const PlayerSelection* turns = scene ? scene->findComponent<PlayerSelection>() : nullptr;
    if (!turns) return false;
    auto shows = [](const Ref<GameObject>& o) { return o && o->activeInHierarchy(); };
    return shows(turns->playerRaid) || shows(turns->playerDefend);
}

DrawList ReplayViewer::picture() {
    DrawList list = Play::picture();
    // Added before the fit, so the buttons are placed and scaled with the picture, and press()
    // finds them by undoing that same fit.
    controls_.draw(list, state());
    fitToScreen(list, viewerScreen_);
    return list;
}

}  // namespace kr
