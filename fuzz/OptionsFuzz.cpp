// Any command line (the input split at NUL bytes into arguments): the
// parser never crashes, an error is one line that says something, and
// whatever it accepts is within the ranges the game relies on.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/Options.h"
#include "content/Teams.h"

namespace {

// Aborts rather than reporting back, because the fuzzer keeps an input as a finding when the
// process dies on it.
void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "options fuzz: %s\n", what);
    std::abort();
}

void checkAccepted(const kr::Options& o) {
    // An empty optional never equals a filled one, so team 3 against no choice passes and 3
    // against 3 aborts; the first clause lets two empty choices through.
    require(!o.teamA || o.teamA != o.teamB, "both sides got the same team");
    for (const std::optional<int>& team : {o.teamA, o.teamB})
        if (team) require(*team >= 0 && *team < kr::teamCount(), "a team out of range");
    require(o.halfLength >= 10 && o.halfLength <= 3600, "a half length out of range");
    require(o.frames >= 1 && o.frames <= 100000, "a frame count out of range");
    // Infinity is greater than 0, so the sign test alone would let it pass.
    if (o.seconds) require(std::isfinite(*o.seconds) && *o.seconds > 0, "bad --seconds");
    if (o.stats) require(!o.screenshot, "--stats with --screenshot");
    if (o.screenshot) require(!o.headless && !o.screenshot->empty(), "a bad screenshot");
    if (o.screenshot)
        require(!o.json && !o.replay && !o.saveReplay, "a screenshot that plays more");
    if (o.replay) require(!o.replay->empty() && !o.saveReplay, "a bad replay");
    if (o.replay) require(!o.autoplay && !o.seconds, "a replay with play options of its own");
    if (o.saveReplay) require(!o.saveReplay->empty(), "an empty replay file name");
    if (o.dataDir) require(!o.dataDir->empty(), "an empty data directory");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The program's name counts towards the cap, so at most 63 arguments come from the input. The
    // loop stops at the cap straight after a push, when `word` is empty, so the push after the
    // loop cannot exceed it.
    constexpr std::size_t kMostArguments = 64;
    std::vector<std::string> words{"kabaddi"};
    std::string word;
    for (std::size_t i = 0; i < size && words.size() < kMostArguments; ++i) {
        if (data[i] != 0) {
            word += static_cast<char>(data[i]);
            continue;
        }
        // Two NULs in a row give an empty argument: a, NUL, NUL, b becomes "a", "", "b".
        words.push_back(word);
        word.clear();
    }
    // The last word needs no closing NUL. Empty input still gives one empty argument, while a, NUL
    // gives just "a".
    if (!word.empty() || size == 0) words.push_back(word);
    std::vector<const char*> argv;
    // These pointers lead into the strings of `words`, which must stay unchanged until the parser
    // is done.
    for (const std::string& w : words) argv.push_back(w.c_str());

    const auto parsed = kr::parseOptions(static_cast<int>(argv.size()), argv.data());
    if (const auto* error = std::get_if<kr::OptionsError>(&parsed)) {
        require(!error->message.empty(), "an empty error");
        require(error->message.find('\n') == std::string::npos, "an error of more than one line");
        return 0;
    }
    checkAccepted(std::get<kr::Options>(parsed));
    return 0;
}
