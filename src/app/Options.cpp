/*
 * Turns the words of a command line into an Options value or one error message, and turns the
 * play-changing part of Options back into words. Each option's text goes through a small reader
 * that gives nothing for malformed or out-of-range input, and the caller then names the option in
 * the message. Rules between options are checked once all words are read, so the order they are
 * given in does not matter. A replay carries the words from playArguments, and parsePlayArguments
 * reads them back through the same parser, so both directions must agree on names and number
 * formats.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/Teams.h"
#include "platform/core/Quote.h"

namespace kr {

namespace {

constexpr double kMostSeconds = 1e7;  // --seconds: about four months of game time
constexpr int kShortestHalf = 10;     // seconds: time for a raid or two
// Both ends are allowed values. halfSeconds checks them and halfRange words them, so the help and
// the error message follow a change here.
constexpr int kLongestHalf = 3600;    // seconds: an hour
std::string halfRange() {
    return "from " + std::to_string(kShortestHalf) + " to " + std::to_string(kLongestHalf);
}

// The options, as --help lists them, for the line about an unknown one.
constexpr const char* kOptionNames =
    "--headless, --autoplay, --seconds, --half-length, --data-dir, --seed, --team-a, --team-b, "
    "--difficulty, --json, --stats, --record-audio, --events, --save-replay, --replay, "
    "--screenshot, "
    "--frames, --help";
// The options that change how a match plays, which a replay carries (the
// difficulty is a setting, and the settings go with a replay whole).
constexpr std::string_view kPlayOptions[] = {"--autoplay", "--half-length"};

// Digits with an optional fraction and exponent ("2.5", "300", "1e3"),
// checked here because the browser build's library reads no doubles with
// from_chars, and strtod alone would take spaces, hex and "inf".
bool plainDecimal(std::string_view text) {
    std::size_t i = 0, digits = 0;
    // Steps i over a run of digits and returns how many there were; zero is not an error here,
    // since the callers decide where digits may be missing.
    auto run = [&] {
        std::size_t n = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++n;
        return n;
    };
    // A minus is let through so that "-5" counts as a number and is refused by the range checks; a
    // leading plus is not accepted.
    if (i < text.size() && text[i] == '-') ++i;
    digits = run();
    // Digits on either side of the point are enough: "5." and ".5" pass, while "." and "-" leave
    // the count at zero and fail.
    if (i < text.size() && text[i] == '.') ++i, digits += run();
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        // An exponent must have digits of its own, so "1e" and "1e+" are refused.
        if (run() == 0) return false;
    }
    // Anything left over, such as the "s" of "10s", makes the whole text no number.
    return i == text.size();
}

std::optional<double> number(std::string_view text) {
    if (!plainDecimal(text)) return std::nullopt;
    // strtod needs a terminated string, which a string_view does not promise, hence the copy.
    const double value = std::strtod(std::string(text).c_str(), nullptr);
    // Well-formed text can still be too large for a double: "1e999" comes back as infinity and is
    // refused here.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// Zero is refused and the upper limit itself is allowed.
std::optional<double> positiveSeconds(std::string_view text) {
    const auto value = number(text);
    if (!value || *value <= 0 || *value > kMostSeconds) return std::nullopt;
    return value;
}

std::optional<double> halfSeconds(std::string_view text) {
    const auto value = number(text);
    if (!value || *value < kShortestHalf || *value > kLongestHalf) return std::nullopt;
    return value;
}

// Decimal digits alone, over the full 64-bit range. from_chars takes no sign for an unsigned type
// and reports overflow through ec; it also stops quietly at the first other character, so the end
// is compared to refuse "12x".
std::optional<std::uint64_t> unsignedNumber(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The place reached in the command line. It starts at 1 because argv[0] is the program's name, and
// the loop in parseOptions and value() both move i.
struct Parser {
    int argc;
    const char* const* argv;
    int i = 1;

    // Takes the word after the option and leaves i on it, so the loop's own step then goes past
    // it. The word is taken even if it begins with a dash, which lets "--seconds -5" be answered
    // with the message about its range. With no word left, error is filled and nothing returned.
    std::optional<std::string_view> value(std::string_view option, OptionsError& error) {
        if (i + 1 >= argc) {
            error.message = std::string(option) + " needs a value";
            return std::nullopt;
        }
        return std::string_view(argv[++i]);
    }
};

}  // namespace

// The half's range comes from halfRange(), but the team numbers and the frame limit are written
// out by hand: they must be changed together with teamCount() and the checks in parseOptions.
std::string usage() {
    return "usage: kabaddi [--headless] [--autoplay [expert|novice]] [--seconds S] [--half-length "
           "S] [--data-dir DIR] [--seed N] [--team-a I] [--team-b J] [--difficulty D] [--json] "
           "[--stats] [--record-audio FILE] [--events FILE] [--save-replay FILE] [--replay FILE]\n"
           "       [--screenshot FILE [--frames N]]\n"
           "  --headless      no window; fixed 1/60 s steps\n"
           "  --autoplay      scripted players take the player's turns: the expert (the\n"
           "                  default) steers by where everyone is; the novice plays as a\n"
           "                  first-time person, by the pointer and keys, from what the screen "
           "shows\n"
           "  --seconds S     stop after S seconds of game time (S > 0)\n"
           "  --half-length S length of a half in seconds (" +
           halfRange() +
           ", default 300)\n"
           "  --data-dir DIR  where the settings file lives\n"
           "  --seed N        seed of the game's chance (0 to 2^64-1, default 1)\n"
           "  --team-a I      the scripted player's pick in the menu for your team (0 to 7;\n"
           "                  default: drawn from the seed)\n"
           "  --team-b J      its pick for the computer's team (0 to 7), not yours\n"
           "  --difficulty D  easy, normal or hard: how the computer plays (kept in the settings)\n"
           "  --json          print the match's result as one JSON object (a window's as it "
           "closes)\n"
           "  --stats         headless: also report frames, game and wall time, peak memory and\n"
           "                  each frame phase's share (under \"stats\" with --json); in a\n"
           "                  window, its frames' times as it closes\n"
           "  --record-audio FILE  headless: write the run's sound to FILE (WAV, 16-bit mono)\n"
           "  --events FILE   headless: write each raid to FILE as it ends, one JSON line a raid\n"
           "                  (docs/EVENTS.md)\n"
           "  --save-replay FILE   write the match's replay to FILE as it ends\n"
           "  --replay FILE   play the replay in FILE (headless: at once, to its result)\n"
           "  --screenshot FILE  render frames without showing a window, write FILE (PNG), exit\n"
           "  --frames N      frames of 1/60 s rendered before the screenshot (1 to 100000, "
           "default 60)\n"
           "With no --headless and no --screenshot the game opens a window.\n";
}

// Stops at the first word it cannot accept and returns that error. An option given twice keeps its
// last value, and --help is only noted, so a bad word after it is still an error.
std::variant<Options, OptionsError> parseOptions(int argc, const char* const* argv) {
    Options options;
    OptionsError error;
    Parser p{argc, argv};
    bool framesGiven = false;
    for (; p.i < argc; ++p.i) {
        const std::string_view arg = argv[p.i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
            // The player's name is optional, so the next word is looked at before it is taken: in
            // "--autoplay --json" the second word stays for the next round, and in "--autoplay
            // novice" it is used up.
            if (p.i + 1 < argc) {
                const std::string_view who = argv[p.i + 1];
                if (who == "novice" || who == "expert") {
                    options.novice = who == "novice";
                    ++p.i;
                }
            }
        } else if (arg == "--difficulty") {
            const auto text = p.value(arg, error);
            if (!text) return error;
            options.difficulty = difficultyNamed(*text);
            if (!options.difficulty)
                return OptionsError{"--difficulty takes easy, normal or hard, not '" +
                                    escaped(*text) + "'"};
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--seconds") {
            const auto text = p.value(arg, error);
            if (!text) return error;
            const auto seconds = positiveSeconds(*text);
            if (!seconds)
                return OptionsError{"--seconds takes seconds above 0, not '" + escaped(*text) +
                                    "'"};
            options.seconds = *seconds;
        } else if (arg == "--half-length") {
            const auto text = p.value(arg, error);
            if (!text) return error;
            const auto seconds = halfSeconds(*text);
            if (!seconds)
                return OptionsError{"--half-length takes seconds " + halfRange() + ", not '" +
                                    escaped(*text) + "'"};
            options.halfLength = static_cast<float>(*seconds);
        } else if (arg == "--data-dir") {
            const auto text = p.value(arg, error);
            if (!text) return error;
            if (text->empty())
                return OptionsError{"--data-dir takes a directory, not an empty name"};
            options.dataDir = std::string(*text);
        } else if (arg == "--seed") {
            const auto text = p.value(arg, error);
            if (!text) return error;
            const auto seed = unsignedNumber(*text);
            if (!seed)
                return OptionsError{
                    "--seed takes a whole number from 0 to 18446744073709551615, not '" +
                    escaped(*text) + "'"};
            options.seed = *seed;
        } else if (arg == "--screenshot") {
            const auto text = p.value(arg, error);
            if (!text) return error;
            if (text->empty())
                return OptionsError{"--screenshot takes a file name, not an empty name"};
            options.screenshot = std::string(*text);
        } else if (arg == "--frames") {
            const auto text = p.value(arg, error);
            if (!text) return error;
            const auto frames = unsignedNumber(*text);
            // The range is checked on the 64-bit value, before the cast to int could cut a huge
            // number down to one that looks valid.
            if (!frames || *frames < 1 || *frames > 100000)
                return OptionsError{"--frames takes a whole number from 1 to 100000, not '" +
                                    escaped(*text) + "'"};
            framesGiven = true;
            options.frames = static_cast<int>(*frames);
        } else if (arg == "--team-a" || arg == "--team-b") {
            const auto text = p.value(arg, error);
            if (!text) return error;
            // Compared as a 64-bit number for the same reason as the frames: 4294967296 must be
            // refused, not narrowed to team 0.
            const auto team = unsignedNumber(*text);
            const int last = teamCount() - 1;
            if (!team || *team > static_cast<std::uint64_t>(last))
                return OptionsError{std::string(arg) + " takes a team from 0 to " +
                                    std::to_string(last) + ", not '" + escaped(*text) + "'"};
            (arg == "--team-a" ? options.teamA : options.teamB) = static_cast<int>(*team);
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--stats") {
            options.stats = true;
        } else if (arg == "--record-audio" || arg == "--events" || arg == "--save-replay" ||
                   arg == "--replay") {
            const auto text = p.value(arg, error);
            if (!text) return error;
            if (text->empty())
                return OptionsError{std::string(arg) + " takes a file name, not an empty name"};
            (arg == "--record-audio" ? options.recordAudio
             : arg == "--events"     ? options.events
             : arg == "--replay"     ? options.replay
                                     : options.saveReplay) = std::string(*text);
        } else {
            return OptionsError{"unknown option '" + escaped(arg) + "'; the options are " +
                                kOptionNames + " (see --help)"};
        }
    }
    // Two teams left unset compare equal as well, so teamA must be known to be set before the
    // comparison means a clash.
    if (options.teamA && options.teamA == options.teamB)
        return OptionsError{"--team-b must name another team than --team-a (both are " +
                            std::to_string(*options.teamA) + ")"};
    if (options.stats && options.screenshot)
        return OptionsError{"--stats goes with --headless or a window, not --screenshot"};
    if (options.recordAudio && !options.headless)
        return OptionsError{"--record-audio goes with --headless"};
    if (options.events && !options.headless) return OptionsError{"--events goes with --headless"};
    // The frame count has a default, so its value cannot tell whether the option was given; the
    // flag can.
    if (framesGiven && !options.screenshot) return OptionsError{"--frames needs --screenshot FILE"};
    if (options.screenshot && options.headless)
        return OptionsError{"--screenshot draws the game and cannot go with --headless"};
    if (options.screenshot && (options.replay || options.saveReplay || options.json))
        return OptionsError{"--screenshot goes without --replay, --save-replay and --json"};
    if (options.replay && options.saveReplay)
        return OptionsError{"--replay plays a replay and cannot save another (--save-replay)"};
    if (options.replay) {
        // The words themselves are searched, not the parsed options: "--half-length 300" gives the
        // same value as the default, yet must be refused. Output options such as --json and
        // --events are not in the list and may go with a replay.
        for (int i = 1; i < argc; ++i)
            for (const std::string_view play : {"--autoplay", "--half-length", "--seed", "--team-a",
                                                "--team-b", "--seconds", "--difficulty"})
                if (argv[i] == play)
                    return OptionsError{"--replay plays as it was recorded and cannot go with " +
                                        std::string(play)};
    }
    return options;
}

// The words must be ones that parsePlayArguments accepts: an option added here has to be in
// kPlayOptions too, or replays recorded with it are refused when read. The half's length is
// written even at its default, so a replay does not depend on what the default is later.
std::vector<std::string> playArguments(const Options& options) {
    std::vector<std::string> words;
    if (options.autoplay) {
        words.emplace_back("--autoplay");
        words.emplace_back(autoplayName(options));
    }
    char half[32];
    // Nine significant digits bring a float back exactly: 12.3 is held as a nearby float, written
    // as "12.3000002", and read back as that same float. Fewer digits could change the half's
    // length and so the replayed match.
    std::snprintf(half, sizeof half, "%.9g", static_cast<double>(options.halfLength));
    words.emplace_back("--half-length");
    words.emplace_back(half);
    return words;
}

// A replay's words may not set such things as the data directory or an output file, so a word
// beginning with a dash must be one of kPlayOptions. Other words pass on to parseOptions, which
// refuses those that are not an option's value.
std::variant<Options, OptionsError> parsePlayArguments(const std::vector<std::string>& words) {
    // Fills the program name's place, which parseOptions skips. The other pointers reach into
    // words, which outlives the call.
    std::vector<const char*> argv = {"kabaddi"};
    for (const std::string& word : words) {
        const bool option = !word.empty() && word[0] == '-';
        bool plays = false;
        for (const std::string_view play : kPlayOptions) plays = plays || word == play;
        if (option && !plays) return OptionsError{quote(word) + " does not change play"};
        argv.push_back(word.c_str());
    }
    return parseOptions(static_cast<int>(argv.size()), argv.data());
}

// Without autoplay the novice flag has no say. The other two names must stay the words
// parseOptions takes after --autoplay, because playArguments writes them there; "none" is not
// written, as that case is tested first.
const char* autoplayName(const Options& options) {
    if (!options.autoplay) return "none";
    return options.novice ? "novice" : "expert";
}

}  // namespace kr
