#pragma once

#include <cstddef>
#include <memory>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorOverrideController.h"

namespace kr {

// What an animator runs, and what a scene field of "an animation controller"
// holds: a shared controller, or an override table over one. Empty by default.
class AnimatorControllerRef {
public:
    AnimatorControllerRef() = default;
    AnimatorControllerRef(std::nullptr_t) {}
    AnimatorControllerRef(std::shared_ptr<const AnimatorController> controller)
        : controller_(std::move(controller)) {}
    AnimatorControllerRef(std::shared_ptr<AnimatorController> controller)
        : controller_(std::move(controller)) {}
    AnimatorControllerRef(std::shared_ptr<AnimatorOverrideController> table)
        : controller_(table ? table->base() : nullptr), table_(std::move(table)) {}

    // The controller that runs: the table's base when there is a table.
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    const std::shared_ptr<AnimatorOverrideController>& overrideTable() const { return table_; }
    explicit operator bool() const { return controller_ != nullptr; }
    bool operator==(const AnimatorControllerRef&) const = default;

private:
    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<AnimatorOverrideController> table_;
};

}  // namespace kr
