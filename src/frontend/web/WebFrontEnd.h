#pragma once

#include <memory>
#include <string>

#include "frontend/FrontEnd.h"
#include "platform/store/PageStorage.h"

namespace kr {

// The browser's front end (browser build only): the draw list painted on
// the page's full-screen WebGL canvas, touches and the mouse as pointers,
// keys, the back button as the back key, the canvas's size in its own
// pixels (the drawing resolution the page chose, js/resolution.js), and the
// engine's sound played through Web Audio once the player tapped to start.
// The page's script (js/page.js, js/painter.js) does the browser's half.
std::unique_ptr<FrontEnd> openWebFrontEnd();

// The page's local storage, for the settings.
std::unique_ptr<PageStorage> openLocalStorage();

// Tells the page the game has quit, so it can offer to start again.
void tellPageGameQuit();
// Shows a line on the page for a few seconds (a replay that cannot play).
void tellPage(const std::string& line);
// Offers a replay kept as a download, a file named after it.
void offerReplayDownload(const std::string& name, const std::string& bytes);
// Shares a replay as a link to the page that carries it (the phone's
// share sheet, or the link copied).
void shareReplayLink(const std::string& bytes);

}  // namespace kr
