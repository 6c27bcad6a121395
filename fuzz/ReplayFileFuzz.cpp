// Any bytes as a replay file: the reader never crashes and refuses in one
// line; a replay it reads writes back to the same bytes' meaning (read
// again, the same replay), its options are read as a replay's are, and its
// input handed in as a replay hands it in.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "app/Options.h"
#include "platform/input/Input.h"
#include "platform/replay/ReplayFile.h"

namespace {

void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "replay fuzz: %s\n", what);
    std::abort();
}

// Reads `bytes` as the game would, then checks what it made of them.
void readAndCheck(const std::string& bytes) {
    auto read = kr::decodeReplay(bytes);
    if (const auto* refused = std::get_if<kr::ReplayRefusal>(&read)) {
        require(!refused->line.empty(), "a refusal says nothing");
        require(refused->line.find('\n') == std::string::npos, "a refusal of more than one line");
        return;
    }
    const kr::Replay& replay = std::get<kr::Replay>(read);
    const std::string again = kr::encodeReplay(replay);
    auto reread = kr::decodeReplay(again, replay.version);
    require(std::holds_alternative<kr::Replay>(reread), "what was written does not read back");
    require(std::get<kr::Replay>(reread) == replay, "what was written reads back different");
    auto other = kr::decodeReplay(again, replay.version + "+other");
    require(std::holds_alternative<kr::ReplayRefusal>(other), "another version was not refused");

    const auto options = kr::parsePlayArguments(replay.options);
    if (const auto* error = std::get_if<kr::OptionsError>(&options))
        require(error->message.find('\n') == std::string::npos, "an options line of two lines");
    kr::Input input;
    for (const kr::RecordedInput& in : replay.input) {
        require(in.step >= 1 && in.step <= replay.steps, "an input outside the replay's steps");
        input.handIn(in.event);
    }
    input.beginFrame();
}

}  // namespace

// The bytes as they are, and again with the check they end with made right,
// so that changes inside a replay reach the reader behind the check.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    readAndCheck(bytes);
    if (bytes.size() < 4) return 0;
    const std::uint32_t check = kr::replayCheck(std::string_view(bytes).substr(0, size - 4));
    for (int i = 0; i < 4; ++i) bytes[size - 4 + i] = static_cast<char>((check >> (8 * i)) & 0xFF);
    readAndCheck(bytes);
    return 0;
}
