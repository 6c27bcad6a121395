/*
 * Hands lines of text and replay bytes to the page's script; each call passes a pointer into the
 * program's memory, and a length where the data is raw bytes.
 */
#include <emscripten.h>

#include <string>

#include "frontend/web/WebFrontEnd.h"

// The page's half is in js/replays.js.
EM_JS(void, kr_page_tell, (const char* line), { Module.krReplays.tell(UTF8ToString(line)); });
// slice copies the bytes out of the program's memory, so the page can keep them after the caller's
// string is gone.
EM_JS(void, kr_page_download, (const char* name, const char* bytes, int length),
      { Module.krReplays.download(UTF8ToString(name), HEAPU8.slice(bytes, bytes + length)); });
EM_JS(void, kr_page_share, (const char* bytes, int length),
      { Module.krReplays.share(HEAPU8.slice(bytes, bytes + length)); });

namespace kr {

void tellPage(const std::string& line) {
    kr_page_tell(line.c_str());
}

void offerReplayDownload(const std::string& name, const std::string& bytes) {
    kr_page_download(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
}

void shareReplayLink(const std::string& bytes) {
    kr_page_share(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace kr
