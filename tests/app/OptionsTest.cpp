/*
 * Checks how command-line words turn into an Options value or a one-line OptionsError. Most tests
 * go through parse(), which puts a program name before the words and hands them to parseOptions,
 * then look at the alternative the returned variant holds. A replay's arguments take a second
 * path, out through playArguments and back through parsePlayArguments, which accepts fewer
 * options. The last test holds the text of usage() against the message for an unknown option.
 */
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "app/Options.h"

namespace kr::test {
namespace {

// Takes the words by value, so the program name can go in front of the caller's list:
// {"--seconds", "5s"} is passed on as three words. No null follows the last word, unlike in main's
// argv, so the count alone marks the end.
std::variant<Options, OptionsError> parse(std::vector<const char*> args) {
    args.insert(args.begin(), "kabaddi");
    return parseOptions(static_cast<int>(args.size()), args.data());
}

// --record-audio and --events are accepted here because --headless is among the words; the next
// test has them refused without it.
TEST(Options, ReadsEveryOption) {
    const auto parsed = parse({"--headless",     "--autoplay",
                               "--seconds",      "12.5",
                               "--half-length",  "45",
                               "--data-dir",     "/tmp/x",
                               "--seed",         "42",
                               "--team-a",       "3",
                               "--team-b",       "5",
                               "--json",         "--stats",
                               "--record-audio", "/tmp/x/match.wav",
                               "--events",       "/tmp/x/raids.jsonl"});
    // Stops the test here on an error, since std::get on the alternative not held would throw.
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    const auto& o = std::get<Options>(parsed);
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.autoplay);
    // 12.5 and 45 have exact binary forms, so plain equality is enough for both numbers.
    EXPECT_EQ(o.seconds, 12.5);
    EXPECT_EQ(o.halfLength, 45.0f);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.seed, 42u);
    // The team is an optional, and an empty one never equals 3, so this checks that it was set as
    // well as its value.
    EXPECT_EQ(o.teamA, 3);
    EXPECT_EQ(o.teamB, 5);
    EXPECT_TRUE(o.json);
    EXPECT_TRUE(o.stats);
    EXPECT_EQ(o.recordAudio, "/tmp/x/match.wav");
    EXPECT_EQ(o.events, "/tmp/x/raids.jsonl");
}

TEST(Options, BadOptionsNameTheOptionAndWhatItTakes) {
    struct Case {
        std::vector<const char*> args;
        // A fragment to be found somewhere in the message, not the whole line; the shorter ones
        // pin only the option's name.
        const char* mentions;
    };
    // The numbers probe both the form and the range. 9.99 and 3600.5 lie just outside the limits,
    // and team 8 is one past the last. "5s", " 5", "0x10" and "1e" are texts that a lenient C
    // conversion would read at least in part, and the twenty-digit seed is more than 64 bits can
    // hold. The later rows are mostly options that are well formed alone but refused for what they
    // are combined with, or for what is absent.
    const std::vector<Case> cases = {
        {{"--half-length", "0"}, "--half-length"},
        {{"--half-length", "-3"}, "--half-length"},
        {{"--half-length", "ten"}, "--half-length"},
        {{"--half-length", "nan"}, "--half-length"},
        {{"--half-length", "1e-30"}, "--half-length takes seconds from 10 to 3600"},
        {{"--half-length", "9.99"}, "--half-length takes seconds from 10 to 3600"},
        {{"--half-length", "3600.5"}, "--half-length takes seconds from 10 to 3600"},
        {{"--seconds", "5s"}, "--seconds"},
        {{"--seconds", " 5"}, "--seconds"},
        {{"--seconds", "0x10"}, "--seconds"},
        {{"--seconds", "inf"}, "--seconds"},
        {{"--seconds", "1e"}, "--seconds"},
        {{"--seconds", "."}, "--seconds"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "99999999999999999999"}, "--seed"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"--team-a", "8"}, "--team-a takes a team from 0 to 7"},
        {{"--team-a", "2", "--team-b", "2"}, "--team-b must name another team than --team-a"},
        {{"--stats", "--screenshot", "a.png"}, "--stats goes with --headless or a window"},
        // What the line quotes back cannot break it.
        {{"--team-a", "\n"}, "--team-a takes a team from 0 to 7, not '\\x0A'"},
        {{"--seed", "1\r\n2"}, "not '1\\x0D\\x0A2'"},
        {{"--fast\nand more"}, "unknown option '--fast\\x0Aand more'"},
        {{"--headless", "--record-audio", ""}, "--record-audio takes a file name"},
        {{"--headless", "--record-audio"}, "--record-audio needs a value"},
        {{"--record-audio", "match.wav"}, "--record-audio goes with --headless"},
        {{"--headless", "--events", ""}, "--events takes a file name"},
        {{"--events", "raids.jsonl"}, "--events goes with --headless"},
        {{"--save-replay", ""}, "--save-replay takes a file name"},
        {{"--replay"}, "--replay needs a value"},
        {{"--replay", "a", "--save-replay", "b"}, "cannot save another"},
        {{"--replay", "a", "--seed", "3"}, "--replay plays as it was recorded"},
        {{"--autoplay", "--replay", "a"}, "cannot go with --autoplay"},
        {{"--screenshot", "a.png", "--replay", "r"}, "--screenshot goes without --replay"},
        {{"--difficulty", "brutal"}, "--difficulty takes easy, normal or hard, not 'brutal'"},
        {{"--difficulty"}, "--difficulty needs a value"},
    };
    for (const Case& c : cases) {
        const auto parsed = parse(c.args);
        ASSERT_TRUE(std::holds_alternative<OptionsError>(parsed)) << c.args[0];
        const std::string& message = std::get<OptionsError>(parsed).message;
        EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        // Holds for the rows with a newline in the argument too, because the message shows it as
        // the four characters \x0A.
        EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
    }
}

// What a replay carries of its run's options reads back as they were, and
// nothing but options that change play is taken from it.
TEST(Options, PlayArgumentsReadBackAndNothingElseIsTaken) {
    Options asked;
    asked.autoplay = true;
    asked.novice = true;
    asked.halfLength = 45.5f;
    asked.seed = 9;
    // The novice is expected back by name, so both flags, autoplay and novice, have to survive the
    // trip through words.
    const auto back = parsePlayArguments(playArguments(asked));
    ASSERT_TRUE(std::holds_alternative<Options>(back));
    EXPECT_STREQ(autoplayName(std::get<Options>(back)), "novice");
    EXPECT_EQ(std::get<Options>(back).halfLength, 45.5f);
    // Some of these are fine on the command line, such as --difficulty hard, yet refused from a
    // replay. The --half-length rows show that an accepted option still has its value checked:
    // another option's name is no number, and 5 is under the minimum of 10.
    for (const std::vector<std::string>& words :
         std::vector<std::vector<std::string>>{{"--data-dir", "/"},
                                               {"--save-replay", "x"},
                                               {"--difficulty", "hard"},
                                               {"--half-length", "--headless"},
                                               {"--half-length", "5"},
                                               {"-h"},
                                               {"stray"}}) {
        const auto parsed = parsePlayArguments(words);
        ASSERT_TRUE(std::holds_alternative<OptionsError>(parsed)) << words[0];
        EXPECT_EQ(std::get<OptionsError>(parsed).message.find('\n'), std::string::npos);
    }
}

// --autoplay alone is the expert; a name after it says who plays; the
// difficulty is named.
TEST(Options, AutoplayNamesWhoPlaysAndDifficultyHowHardTheComputerIs) {
    struct Case {
        std::vector<const char*> args;
        const char* autoplay;
        // Empty when the words name no difficulty, which is kept apart from asking for normal.
        std::optional<Difficulty> difficulty;
    };
    // The name after --autoplay is optional: in "--autoplay --seed 3" the next word is another
    // option, so the expert plays and the seed is still read. The two novice rows swap the order
    // of the options.
    const Case cases[] = {
        {{"--seed", "3"}, "none", std::nullopt},
        {{"--autoplay"}, "expert", std::nullopt},
        {{"--autoplay", "--seed", "3"}, "expert", std::nullopt},
        {{"--autoplay", "expert"}, "expert", std::nullopt},
        {{"--autoplay", "novice", "--difficulty", "easy"}, "novice", Difficulty::Easy},
        {{"--difficulty", "hard", "--autoplay", "novice"}, "novice", Difficulty::Hard},
        {{"--difficulty", "normal"}, "none", Difficulty::Normal},
    };
    for (const Case& c : cases) {
        const auto parsed = parse(c.args);
        ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << c.args[0];
        const Options& o = std::get<Options>(parsed);
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(autoplayName(o), c.autoplay) << c.args.size();
        EXPECT_EQ(o.difficulty, c.difficulty);
    }
}

TEST(Options, WithoutTeamsTheMenusPlayerDrawsThem) {
    const auto parsed = parse({"--team-b", "0"});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    EXPECT_FALSE(std::get<Options>(parsed).teamA.has_value());
    // Team 0 is a real choice, so it must come back as a value and not look like a team left out.
    EXPECT_EQ(std::get<Options>(parsed).teamB, 0);
}

// Both ends belong to the range: 10 and 3600 pass here, while 9.99 and 3600.5 are refused above.
TEST(Options, AHalfLastsFromTenSecondsToAnHour) {
    for (const char* seconds : {"10", "45.5", "3600"}) {
        const auto parsed = parse({"--half-length", seconds});
        ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << seconds;
        // Converting the same text with stof gives a float to match the field, with no rounding
        // difference from a double.
        EXPECT_EQ(std::get<Options>(parsed).halfLength, std::stof(seconds));
    }
}

// The line about an unknown option lists every option --help explains.
TEST(Options, AnUnknownOptionNamesTheOptions) {
    const auto parsed = parse({"--fast"});
    ASSERT_TRUE(std::holds_alternative<OptionsError>(parsed));
    const std::string& message = std::get<OptionsError>(parsed).message;
    // Kept in a variable because the regex iterator below points into this string for the whole
    // loop.
    const std::string help = usage();
    // Takes the longest run of small letters and dashes, so --half-length is matched whole.
    const std::regex option(R"(--[a-z-]+)");
    int named = 0;
    for (std::sregex_iterator m(help.begin(), help.end(), option), end; m != end; ++m, ++named)
        EXPECT_NE(message.find(m->str()), std::string::npos) << m->str() << " in " << message;
    // Without a minimum, a help text with no options in it would pass, as the loop would check
    // nothing. Repeated mentions count each time.
    EXPECT_GT(named, 10);
    EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
}

}  // namespace
}  // namespace kr::test
