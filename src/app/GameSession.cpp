#include "app/GameSession.h"

#include "app/GameEngine.h"
#include "platform/Engine.h"

namespace kr {

GameSession::GameSession(const Options& options, FrontEnd& frontEnd, Parts parts)
    : options_(options), frontEnd_(frontEnd), parts_(std::move(parts)) {}

GameSession::~GameSession() {
    viewer_.reset();
    frontEnd_.stopPlayingOut();  // before any mixer goes
    gamePlay_.reset();
    engine_.reset();  // its scenes may still look at the shelf as they go
    shelf_.reset();
    recording_.reset();
}

void GameSession::openGame() {
    engine_ = parts_.makeGame();
    recording_ = std::make_unique<MatchRecording>(*engine_, options_);
    shelf_ = std::make_unique<GameReplays>(*recording_, *parts_.replays);
    shelf_->onKept = [this](const std::string& name, const std::string& bytes) {
        if (kept) kept(name, bytes);
    };
    engine_->setReplays(*shelf_);
    gamePlay_ = std::make_unique<Play>(*engine_);
    frontEnd_.playOut(engine_->audio(), engine_->device(), engine_->log());
    FrontEndInput into = gamePlay_->input();
    frontEnd_.pollEvents(into);  // the window's size, before the scene lays out
    addAutoplay(*engine_, options_);
    kr::openGame(*engine_);
}

std::optional<std::string> GameSession::watch(Replay replay) {
    auto opened = ReplayViewer::open(std::move(replay), frontEnd_, parts_.sharing);
    if (const auto* refused = std::get_if<ReplayRefusal>(&opened)) return refused->line;
    viewer_.reset();
    viewer_ = std::get<std::unique_ptr<ReplayViewer>>(std::move(opened));
    if (engine_) viewer_->showIn(engine_->screen());
    viewer_->share = [this](const std::string& bytes) {
        if (share) share(bytes);
    };
    return std::nullopt;
}

Play& GameSession::play() {
    if (viewer_) return *viewer_;
    return *gamePlay_;
}

void GameSession::afterFrame() {
    if (viewer_ && viewer_->over()) {
        const bool closed = viewer_->closed();
        if (engine_) engine_->screen() = viewer_->window();
        viewer_.reset();
        if (closed && gamePlay_) gamePlay_->close();  // the game quits with the window
        if (closed || (!engine_ && parts_.endAfterOpenedReplay)) {
            ended_ = true;
            return;
        }
        backToTheGame();
        return;
    }
    if (!viewer_ && shelf_)
        if (std::optional<Replay> asked = shelf_->takeAsked()) watch(std::move(*asked));
}

// The game goes on where it was, its sound with it; a game not opened yet
// opens now.
void GameSession::backToTheGame() {
    if (!engine_) return openGame();
    frontEnd_.playOut(engine_->audio(), engine_->device(), engine_->log());
}

bool GameSession::over() const {
    if (ended_) return true;
    if (viewer_) return false;
    return !engine_ || engine_->hasQuit();
}

}  // namespace kr
