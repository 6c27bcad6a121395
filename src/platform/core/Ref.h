#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/EngineError.h"

namespace kr {

// Anything a Ref can point at carries a life token; a Ref whose target was
// destroyed reads as empty instead of dangling.
class Referenceable {
public:
    Referenceable() = default;
    Referenceable(const Referenceable&) : alive_(std::make_shared<char>(0)) {}
    // Copying an object never copies its identity: the token stays its own.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is copied
    Referenceable& operator=(const Referenceable&) { return *this; }
    virtual ~Referenceable() = default;

    std::weak_ptr<const char> lifeToken() const { return alive_; }

private:
    std::shared_ptr<const char> alive_ = std::make_shared<char>(0);
};

// A scene reference filled by scene data. Using an empty (or destroyed) one
// throws MissingReference, which the frame loop logs against the step.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : target_(&target), token_(target.lifeToken()) {}  // NOLINT: implicit by design
    Ref(T* target) {                                                  // NOLINT: implicit by design
        if (target) *this = Ref(*target);
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(other.get()) {}  // NOLINT: implicit like a pointer

    T* operator->() const { return &require(); }
    T& operator*() const { return require(); }

    // The target, or nullptr when unset or destroyed; never throws.
    T* get() const { return valid() ? target_ : nullptr; }
    bool valid() const { return target_ != nullptr && !token_.expired(); }
    explicit operator bool() const { return valid(); }
    void reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T& require() const {
        if (!valid()) {
            throw MissingReference("missing reference to a " + readableTypeName(typeid(T).name()));
        }
        return *target_;
    }

    T* target_ = nullptr;
    std::weak_ptr<const char> token_;
};

}  // namespace kr
