/*
 * Turns a Replay into one string of bytes and back. encodeReplay pushes the fields through a
 * Writer in a fixed order and ends with the check; decodeReplay tests size, magic, format and
 * check, then reads the same fields through a Reader. The two sides share no description of the
 * layout, so each write function and its read function must change together, field for field. Both
 * keep a LastPositions map while they go through the events, and it must change in the same way on
 * both sides for pointer positions to come out right. Reader remembers its first failure, which
 * decodeReplay turns into a ReplayRefusal.
 */
#include "platform/replay/ReplayFile.h"

#include "platform/input/Input.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <optional>

namespace kr {

namespace {

constexpr std::string_view kMagic = "KRRP";
// decodeReplay refuses any format but this one, so a change to the layout needs a new number here;
// without it, older files would be read with the wrong fields.
constexpr std::uint8_t kFormat = 3;  // 2: a screen says its pixels a point; 3: its insets
// What a replay may hold; beyond these it is not one the game wrote.
constexpr std::size_t kLongestVersion = 64;
constexpr std::size_t kMostOptions = 32;
constexpr std::size_t kLongestOption = 64;
constexpr std::uint64_t kMostScene = 1000;
constexpr std::size_t kMostSettings = 1024;
constexpr std::size_t kLongestKey = 256;
constexpr std::size_t kMostNotes = 16;
constexpr std::size_t kLongestNoteKey = 32;
constexpr std::size_t kLongestNote = 256;
constexpr std::uint64_t kLargestScreen = 16384;  // pixels
constexpr float kFewestPixelsPerPoint = 0.25f;
constexpr float kMostPixelsPerPoint = 16;
constexpr std::uint64_t kMostPointer = 1 << 20;
constexpr double kLongestClock = 1e9;  // seconds of game time
constexpr std::uint64_t kMostFrames = std::uint64_t{1} << 53;
// Pointer positions on the input's grid are written as whole steps of it
// from the pointer's last position.
constexpr float kGrid = kPointerGrid;
// A float holds every whole number up to 2^24 exactly, so a grid value within this range survives
// the casts between float and integer unchanged.
constexpr double kLargestGridValue = 1 << 24;

// The bits of a number as another type of its size (the browser's library
// has no std::bit_cast).
template <class To, class From>
To sameBits(From from) {
    // Copying the bytes is the defined way to see a number's bits as another type; a size mismatch
    // would copy too much or leave part of the result unset, so it stops the build.
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

// An event's first byte holds its kind in the low three bits and the raw-position flag in the
// next. A kind numbered 8 or more would run into the flag, and readEvent refuses a byte with any
// higher bit set.
constexpr std::uint8_t kKindBits = 0x07;
constexpr std::uint8_t kRawPosition = 0x08;
constexpr std::int64_t kMostNotches = 1000;  // a wheel's turn between two steps, either way

using Kind = InputEvent::Kind;

// The CRC-32 table for input taken lowest bit first: each entry is its index put through eight
// shift steps. For example, 0x80 shifts down to 1 in seven steps, and the eighth gives 0xEDB88320.
constexpr std::array<std::uint32_t, 256> crcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

}  // namespace

// Takes one byte at a time through the table, with the register inverted at the start and the end
// as CRC-32 asks. Empty input gives 0.
std::uint32_t replayCheck(std::string_view bytes) {
    static constexpr auto kTable = crcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes) c = kTable[(c ^ static_cast<std::uint8_t>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

namespace {

bool isPointer(Kind kind) {
    return kind == Kind::PointerPress || kind == Kind::PointerMove || kind == Kind::PointerRelease;
}
bool isKey(Kind kind) {
    return kind == Kind::KeyPress || kind == Kind::KeyRelease;
}

// A coordinate on the grid, as whole eighths; none when it is off it.
std::optional<std::int64_t> onGrid(float v) {
    const float eighths = v * kGrid;
    // The scaling may overflow to infinity, and a NaN would pass the range comparison, so
    // finiteness is tested as well, before the cast to an integer.
    if (!std::isfinite(eighths) || std::abs(eighths) > kLargestGridValue) return std::nullopt;
    if (eighths != std::round(eighths)) return std::nullopt;
    return static_cast<std::int64_t>(eighths);
}

class Writer {
public:
    void byte(std::uint8_t b) { out_ += static_cast<char>(b); }
    // Seven bits a byte, lowest first, with the top bit set on every byte but the last. 300
    // becomes 0xAC 0x02: its low seven bits are 0x2C, and 2 remains after the shift. Zero still
    // takes one byte.
    void varint(std::uint64_t v) {
        while (v >= 0x80) {
            byte(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        byte(static_cast<std::uint8_t>(v));
    }
    // Folds the sign into the lowest bit so that small numbers of either sign stay short: 0, -1,
    // 1, -2 become 0, 1, 2, 3. Cast straight to unsigned, -1 would take ten bytes.
    void zigzag(std::int64_t v) {
        varint((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
    }
    // Shifts the value instead of copying its memory, so the low byte comes first whatever the
    // machine's own byte order.
    void fixed(std::uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) byte(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void real(double v) { fixed(sameBits<std::uint64_t>(v), 8); }
    void real32(float v) { fixed(sameBits<std::uint32_t>(v), 4); }
    void text(std::string_view s) {
        varint(s.size());
        out_ += s;
    }
    std::string& bytes() { return out_; }

private:
    std::string out_;
};

// Reads values in sequence from a view, so the bytes must outlive it. Once a read has failed, ok()
// stays false and later results mean nothing; callers may read several values and test ok() once
// before they rely on them.
class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}

    bool ok() const { return why_.empty(); }
    const std::string& why() const { return why_; }
    // Keeps the first reason, since later failures usually follow from it. It returns false so
    // that a bool function can fail and return in one statement. The reason must not be empty,
    // because ok() takes an empty one as success.
    bool fail(std::string why) {
        if (why_.empty()) why_ = std::move(why);
        return false;
    }
    std::size_t left() const { return in_.size() - at_; }

    std::uint8_t byte() {
        if (at_ >= in_.size()) {
            fail("it ends too soon");
            return 0;
        }
        return static_cast<std::uint8_t>(in_[at_++]);
    }
    // Takes ten bytes at most. When the input ends midway, byte() gives 0, which looks like a last
    // byte: the part read so far is returned with ok() already false.
    std::uint64_t varint() {
        std::uint64_t v = 0;
        for (int shift = 0; shift < 64 && ok(); shift += 7) {
            const std::uint8_t b = byte();
            v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) return v;
        }
        fail("a number runs on too long");
        return 0;
    }
    // A whole number of at most `most`, else a failure saying what it was.
    std::uint64_t count(std::uint64_t most, const char* what) {
        // A failed read may leave a partial number in v. Returning 0 instead lets callers use the
        // result as a loop bound or a size without a test of their own.
        const std::uint64_t v = varint();
        if (v > most) fail(std::string("too many ") + what);
        return ok() ? v : 0;
    }
    std::int64_t zigzag() {
        const std::uint64_t v = varint();
        // Undoes the writer's folding: the low bit picks a mask of all zeros or all ones. 3 gives
        // 1 ^ -1, which is -2.
        return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
    }
    std::uint64_t fixed(int bytes) {
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(byte()) << (8 * i);
        return v;
    }
    double real() { return sameBits<double>(fixed(8)); }
    float real32() { return sameBits<float>(static_cast<std::uint32_t>(fixed(4))); }
    // The length is held against both the caller's limit and the bytes left before anything is
    // copied, so a damaged length cannot ask for a huge string.
    std::string text(std::size_t longest, const char* what) {
        const std::uint64_t size = count(longest, what);
        if (!ok()) return {};
        if (size > left()) {
            fail("it ends too soon");
            return {};
        }
        std::string s(in_.substr(at_, static_cast<std::size_t>(size)));
        at_ += static_cast<std::size_t>(size);
        return s;
    }

private:
    std::string_view in_;
    std::size_t at_ = 0;
    std::string why_;
};

void writeInsets(Writer& w, const Insets& insets) {
    for (const float edge : {insets.top, insets.right, insets.bottom, insets.left}) w.real32(edge);
}

// The order here is the format: readState takes the same fields in the same order and widths.
void writeState(Writer& w, const EngineState& s) {
    for (const std::uint64_t word : s.random) w.fixed(word, 8);
    w.real(s.gameTime);
    w.varint(s.frameCount);
    w.varint(s.settings.size());
    for (const auto& [key, value] : s.settings) {
        w.text(key);
        w.zigzag(value);
    }
    w.varint(static_cast<std::uint64_t>(s.screen.width));
    w.varint(static_cast<std::uint64_t>(s.screen.height));
    w.real32(s.screen.pixelsPerPoint);
    writeInsets(w, s.screen.insets);
    w.varint(s.heldKeys.size());
    for (const Key key : s.heldKeys) w.varint(static_cast<std::uint64_t>(key));
}

// Where each pointer was last, in eighths, for the steps between positions.
using LastPositions = std::map<int, std::array<std::int64_t, 2>>;

// Writes one event in the layout of its kind: a resize carries its size in `position`, a wheel its
// signed notches in `id`, a key its number, a pointer its id and place, and other kinds the first
// byte alone. `last` must be the same map for the whole run.
void writeEvent(Writer& w, const InputEvent& e, LastPositions& last) {
    if (e.kind == Kind::Resize) {
        w.byte(static_cast<std::uint8_t>(e.kind));
        w.varint(static_cast<std::uint64_t>(e.position.x));
        w.varint(static_cast<std::uint64_t>(e.position.y));
        w.real32(e.pixelsPerPoint);
        writeInsets(w, e.insets);
        return;
    }
    if (e.kind == Kind::Wheel) {
        w.byte(static_cast<std::uint8_t>(e.kind));
        w.zigzag(e.id);
        w.real32(e.position.x);
        w.real32(e.position.y);
        return;
    }
    if (!isPointer(e.kind)) {
        w.byte(static_cast<std::uint8_t>(e.kind));
        if (isKey(e.kind)) w.varint(static_cast<std::uint64_t>(e.id));
        return;
    }
    const auto x = onGrid(e.position.x), y = onGrid(e.position.y);
    const bool grid = x && y;
    // One coordinate off the grid makes both raw, as a single flag covers the pair.
    w.byte(static_cast<std::uint8_t>(e.kind) | (grid ? 0 : kRawPosition));
    w.varint(static_cast<std::uint64_t>(e.id));
    // A raw position leaves `last` as it was. readEvent does the same, so the next grid position
    // is still measured from the last one on the grid.
    if (!grid) {
        w.real32(e.position.x);
        w.real32(e.position.y);
        return;
    }
    // A pointer not met before starts at {0, 0}, so its first position is written whole. A later
    // move from (81, 40) to (83, 40) in grid steps writes only 2 and 0, one byte each.
    auto& at = last[e.id];
    w.zigzag(*x - at[0]);
    w.zigzag(*y - at[1]);
    at = {*x, *y};
}

// A screen's pixels a point as a front end gives them (1 in a window, the
// device's pixel ratio in a browser); none when it is no such number.
std::optional<float> pixelsPerPoint(Reader& r) {
    const float v = r.real32();
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
    if (!(v >= kFewestPixelsPerPoint && v <= kMostPixelsPerPoint)) return std::nullopt;
    return v;
}

// A screen's insets, each from 0 to the largest screen's pixels; none when
// any is no such number.
std::optional<Insets> insetsOf(Reader& r) {
    Insets insets;
    // The same edge order as writeInsets; the bytes carry nothing to tell the edges apart.
    for (float* edge : {&insets.top, &insets.right, &insets.bottom, &insets.left}) {
        *edge = r.real32();
        if (!(*edge >= 0 && *edge <= static_cast<float>(kLargestScreen))) return std::nullopt;
    }
    return insets;
}

// Fills `s` in writeState's order. Callers must drop `s` when this returns false, since it may be
// half filled.
bool readState(Reader& r, EngineState& s) {
    for (std::uint64_t& word : s.random) word = r.fixed(8);
    s.gameTime = r.real();
    if (r.ok() && !(s.gameTime >= 0 && s.gameTime <= kLongestClock))
        return r.fail("its clock is not a time");
    s.frameCount = r.count(kMostFrames, "frames");
    const std::uint64_t settings = r.count(kMostSettings, "settings");
    for (std::uint64_t i = 0; i < settings && r.ok(); ++i) {
        std::string key = r.text(kLongestKey, "letters in a setting's name");
        const std::int64_t value = r.zigzag();
        // The file can hold any 64-bit value here, so the range is tested before the cast narrows
        // it.
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max())
            return r.fail("a setting is out of range");
        s.settings[std::move(key)] = static_cast<std::int32_t>(value);
    }
    const std::uint64_t width = r.varint(), height = r.varint();
    if (r.ok() && (width < 1 || height < 1 || width > kLargestScreen || height > kLargestScreen))
        return r.fail("its screen has no size a screen has");
    const std::optional<float> scale = pixelsPerPoint(r);
    const std::optional<Insets> insets = insetsOf(r);
    // If the input has merely ended, ok() is already false and that reason stands. The fallback
    // values below then only let the code run on to the final return.
    if (r.ok() && (!scale || !insets)) return r.fail("its screen has no size a screen has");
    s.screen = Screen{static_cast<int>(width), static_cast<int>(height), scale.value_or(1),
                      insets.value_or(Insets{})};
    const std::uint64_t held = r.count(static_cast<std::uint64_t>(Key::Count), "keys held");
    for (std::uint64_t i = 0; i < held && r.ok(); ++i) {
        const std::uint64_t key = r.varint();
        if (key >= static_cast<std::uint64_t>(Key::Count)) return r.fail("a key is no key");
        s.heldKeys.push_back(static_cast<Key>(key));
    }
    return r.ok();
}

bool readEvent(Reader& r, InputEvent& e, LastPositions& last) {
    const std::uint8_t tag = r.byte();
    const std::uint8_t kind = tag & kKindBits;
    // Tests the number before it is cast, so that `e.kind` holds no value past Wheel, the highest
    // kind accepted.
    if ((tag & ~(kKindBits | kRawPosition)) != 0 || kind > static_cast<std::uint8_t>(Kind::Wheel))
        return r.fail("an event is of no kind there is");
    e.kind = static_cast<Kind>(kind);
    // Only pointer events may carry the flag; on another kind it is a byte writeEvent does not
    // produce.
    if ((tag & kRawPosition) && !isPointer(e.kind))
        return r.fail("an event is of no kind there is");
    if (e.kind == Kind::Resize) {
        const std::uint64_t w = r.varint(), h = r.varint();
        if (w < 1 || h < 1 || w > kLargestScreen || h > kLargestScreen)
            return r.fail("a screen has no size a screen has");
        e.position = {static_cast<float>(w), static_cast<float>(h)};
        const std::optional<float> scale = pixelsPerPoint(r);
        const std::optional<Insets> insets = insetsOf(r);
        if (r.ok() && (!scale || !insets)) return r.fail("a screen has no size a screen has");
        e.pixelsPerPoint = scale.value_or(1);
        e.insets = insets.value_or(Insets{});
        return r.ok();
    }
    if (e.kind == Kind::Wheel) {
        const std::int64_t notches = r.zigzag();
        if (notches == 0 || notches < -kMostNotches || notches > kMostNotches)
            return r.fail("a wheel turned no way a wheel turns");
        e.id = static_cast<int>(notches);
        // A braced list is evaluated left to right, so x is read before y; as plain function
        // arguments the order would not be fixed.
        e.position = {r.real32(), r.real32()};
        if (!std::isfinite(e.position.x) || !std::isfinite(e.position.y))
            return r.fail("a position is not a place");
        return r.ok();
    }
    if (isKey(e.kind)) {
        const std::uint64_t key = r.varint();
        if (key >= static_cast<std::uint64_t>(Key::Count)) return r.fail("a key is no key");
        e.id = static_cast<int>(key);
    }
    if (!isPointer(e.kind)) return r.ok();
    e.id = static_cast<int>(r.count(kMostPointer, "pointers"));
    if (tag & kRawPosition) {
        e.position = {r.real32(), r.real32()};
        if (!std::isfinite(e.position.x) || !std::isfinite(e.position.y))
            return r.fail("a position is not a place");
        return r.ok();
    }
    // Every position lies within the grid's range, so no step between two
    // is longer than twice it; a longer one is damage (and would overflow).
    constexpr auto kLongestStep = static_cast<std::int64_t>(2 * kLargestGridValue);
    const std::int64_t dx = r.zigzag(), dy = r.zigzag();
    if (dx < -kLongestStep || dx > kLongestStep || dy < -kLongestStep || dy > kLongestStep)
        return r.fail("a position is off any screen");
    auto& at = last[e.id];
    // Cannot overflow: a stored position is at most 2^24 from zero and a step at most 2^25, so the
    // sum stays within 3 * 2^24.
    const std::int64_t x = at[0] + dx, y = at[1] + dy;
    if (std::abs(static_cast<double>(x)) > kLargestGridValue ||
        std::abs(static_cast<double>(y)) > kLargestGridValue)
        return r.fail("a position is off any screen");
    // Stored only after the range test, which keeps each entry of `last` within the grid's range
    // for the next event's sum.
    at = {x, y};
    e.position = {static_cast<float>(x) / kGrid, static_cast<float>(y) / kGrid};
    return r.ok();
}

// Reads the step count, then the events, each as a gap from the previous event's step followed by
// the event itself.
bool readInput(Reader& r, Replay& replay) {
    replay.steps = r.count(kLongestReplay, "steps");
    // Each event takes two bytes at least: no more can follow than that.
    const std::uint64_t events = r.count(r.left() / 2, "events for its size");
    // The count was just held to half the bytes left, so the memory reserved stays in proportion
    // to the file's size.
    replay.input.reserve(static_cast<std::size_t>(events));
    LastPositions last;
    std::uint64_t step = 0;
    for (std::uint64_t i = 0; i < events && r.ok(); ++i) {
        const std::uint64_t gap = r.varint();
        // Compares with what remains instead of adding first, since step + gap could wrap round.
        // `step` never passes replay.steps, so the subtraction cannot. With 100 steps and `step`
        // at 40, a gap of 61 is refused.
        if (gap > replay.steps - step) return r.fail("an event comes after its last step");
        step += gap;
        // Only a first gap of 0 leads here, as steps count from 1. Later a gap of 0 is normal:
        // another event before the same step.
        if (step < 1) return r.fail("an event comes before its first step");
        RecordedInput in;
        in.step = step;
        if (!readEvent(r, in.event, last)) return false;
        replay.input.push_back(in);
    }
    return r.ok();
}

ReplayRefusal damaged(const std::string& why) {
    return {"this replay is damaged (" + why + ") and cannot be played"};
}

}  // namespace

// The events must be in order of step, because the gaps between them are unsigned. The reader's
// limits are not applied here: a replay beyond them is still encoded, but decodeReplay refuses it.
std::string encodeReplay(const Replay& replay) {
    Writer w;
    w.bytes() += kMagic;
    w.byte(kFormat);
    w.text(replay.version);
    w.varint(replay.options.size());
    for (const std::string& option : replay.options) w.text(option);
    w.varint(static_cast<std::uint64_t>(replay.scene));
    writeState(w, replay.start);
    w.varint(replay.notes.size());
    for (const auto& [key, value] : replay.notes) {
        w.text(key);
        w.text(value);
    }
    w.varint(replay.steps);
    w.varint(replay.input.size());
    LastPositions last;
    std::uint64_t step = 0;
    for (const RecordedInput& in : replay.input) {
        // Events at steps 5, 5 and 9 are written as 5, 0 and 4.
        w.varint(in.step - step);
        step = in.step;
        writeEvent(w, in.event, last);
    }
    // The check is worked out before its own bytes are appended, so it covers everything from the
    // magic to the last event.
    w.fixed(replayCheck(w.bytes()), 4);
    return std::move(w.bytes());
}

// The tests run from the cheapest and most general to the most exact, so the refusal names the
// real cause: size, magic, format, check, version, then the contents.
std::variant<Replay, ReplayRefusal> decodeReplay(std::string_view bytes, std::string_view version) {
    if (bytes.size() > kLargestReplay)
        return ReplayRefusal{"this file is larger than any replay (" +
                             std::to_string(bytes.size() >> 20) + " MiB) and cannot be played"};
    if (bytes.substr(0, kMagic.size()) != kMagic)
        return ReplayRefusal{"this file is not a replay of this game"};
    Reader r(bytes.substr(kMagic.size()));
    const std::uint8_t format = r.byte();
    if (!r.ok()) return damaged(r.why());
    // Tested before the check, so that a file of another format is reported as another version and
    // not as damaged.
    if (format != kFormat)
        return ReplayRefusal{"this replay was made by another version of the game (format " +
                                 std::to_string(format) + ") and cannot be played",
                             true};
    constexpr std::size_t kCheck = 4;
    // The least a file can be is 4 + 1 + 4 = 9 bytes. Without this test the subtraction below
    // could wrap, or the check's bytes could overlap the header.
    if (bytes.size() < kMagic.size() + 1 + kCheck) return damaged("it ends too soon");
    const std::string_view body = bytes.substr(0, bytes.size() - kCheck);
    Reader check(bytes.substr(body.size()));
    if (check.fixed(kCheck) != replayCheck(body)) return damaged("its check does not match");

    Reader in(body.substr(kMagic.size() + 1));
    Replay replay;
    replay.version = in.text(kLongestVersion, "letters in its version");
    // The version must have been read whole before it is compared; otherwise a cut-off one would
    // be reported as another version.
    if (!in.ok()) return damaged(in.why());
    if (!version.empty() && replay.version != version)
        return ReplayRefusal{"this replay was made by version " + replay.version +
                                 " of the game, not this one (" + std::string(version) +
                                 "), and cannot be played",
                             true};
    const std::uint64_t options = in.count(kMostOptions, "options");
    for (std::uint64_t i = 0; i < options && in.ok(); ++i)
        replay.options.push_back(in.text(kLongestOption, "letters in an option"));
    replay.scene = static_cast<int>(in.count(kMostScene, "scenes"));
    // The result can be ignored because a failure stays in `in`, where the steps below and the
    // final test find it.
    if (in.ok()) readState(in, replay.start);
    const std::uint64_t notes = in.ok() ? in.count(kMostNotes, "notes") : 0;
    for (std::uint64_t i = 0; i < notes && in.ok(); ++i) {
        // The name is read in a statement of its own because an assignment evaluates its right
        // side first; read inside the brackets, it would come after the text.
        std::string key = in.text(kLongestNoteKey, "letters in a note's name");
        replay.notes[std::move(key)] = in.text(kLongestNote, "letters in a note");
    }
    if (in.ok()) readInput(in, replay);
    // Bytes left over mean that the fields and the length disagree, so the replay is refused even
    // though every field was read.
    if (in.ok() && in.left() != 0) in.fail("more follows its end");
    if (!in.ok()) return damaged(in.why());
    return replay;
}

}  // namespace kr
