/*
 * Reduces a draw list to one 64-bit number by feeding its fields, in a fixed order, through a
 * running hash. Each item's variant type picks the addItem overload that feeds its fields. Order
 * counts, so the same items in another sequence give another result.
 */
#include "platform/render/DrawListLook.h"

#include <cstring>
#include <string_view>

namespace kr {

namespace {

// FNV-1a over the bytes of what is painted: quick, and a change anywhere
// changes the result but for a chance of one in 2^64.
class Fingerprint {
public:
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ ^= bytes[i];
            hash_ *= 0x100000001b3ULL;
        }
    }
    // Hashes the raw bytes, so 0.0 and -0.0 count as different although they compare equal.
    void add(float v) { add(&v, sizeof v); }
    void add(int v) { add(&v, sizeof v); }
    void add(std::string_view s) {
        // The length goes first so that neighbouring strings can't run together: "ab", "c" and
        // "a", "bc" feed different bytes.
        add(static_cast<int>(s.size()));
        add(s.data(), s.size());
    }
    void add(Vector2 v) {
        add(v.x);
        add(v.y);
    }
    void add(const Color& c) {
        add(c.r);
        add(c.g);
        add(c.b);
        add(c.a);
    }
    void add(const Rect& r) {
        add(r.x);
        add(r.y);
        add(r.width);
        add(r.height);
    }
    std::uint64_t value() const { return hash_; }

private:
    // Must not start at zero: leading zero bytes would then leave the hash at zero and go
    // unnoticed.
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

void addItem(Fingerprint& f, const WorldTriangle& t) {
    for (const Vector2& p : t.points) f.add(p);
    f.add(t.color);
}

void addItem(Fingerprint& f, const WorldLabel& l) {
    f.add(l.position);
    f.add(l.pixelHeight);
    f.add(l.text);
    f.add(l.color);
    f.add(l.outline);
}

void addItem(Fingerprint& f, const UiShape& s) {
    f.add(s.rect);
    f.add(s.color);
    // The flag marks whether four colour floats follow, so a missing bottom colour differs from a
    // present one of all zeros.
    f.add(s.bottomColor.has_value() ? 1 : 0);
    if (s.bottomColor) f.add(*s.bottomColor);
    f.add(static_cast<int>(s.shape));
    f.add(s.cornerRadius);
    f.add(s.imageFile);
}

void addItem(Fingerprint& f, const UiText& t) {
    f.add(t.rect);
    f.add(t.text);
    f.add(t.size);
    f.add(t.color);
    f.add(static_cast<int>(t.align));
    f.add(t.bold ? 1 : 0);
}

template <class Items>
void addItems(Fingerprint& f, const Items& items) {
    f.add(static_cast<int>(items.size()));
    for (const auto& item : items) {
        // The type index keeps items of different types apart even where their fields would feed
        // the same bytes.
        f.add(static_cast<int>(item.index()));
        std::visit([&](const auto& i) { addItem(f, i); }, item);
    }
}

}  // namespace

std::uint64_t lookOf(const DrawList& list) {
    Fingerprint f;
    f.add(list.screen.width);
    f.add(list.screen.height);
    f.add(list.clearColor);
    addItems(f, list.world);
    addItems(f, list.ui);
    return f.value();
}

}  // namespace kr
