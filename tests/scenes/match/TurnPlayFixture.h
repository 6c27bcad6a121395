#pragma once

#include <optional>
#include <string>
#include <variant>

#include "platform/render/DrawListBuilder.h"
#include "platform/ui/Joystick.h"
#include "raid/PlayerController.h"
#include "raid/RaidSelectionPlayer.h"
#include "tests/scenes/match/CourtViewFixture.h"

namespace kr::test {

// A turn of the real match begun as a person begins it, with what the
// painter is handed to look at.
class TurnPlayFixture : public CourtViewFixture {
protected:
    // A player of the line-up tapped, then Raid!
    void beginRaid(std::uint64_t seed = 1) {
        start(0, seed);
        tapFigure(object("Line-up A 4"));
        player.tap(centreOf("Go Raid")).idle().runAll();
    }
    void beginDefence(std::uint64_t seed = 1) {
        start(1, seed);
        player.tap(centreOf("Go Defend")).idle().runAll();
    }
    // The raid stick held forward for `n` frames (80 take him over the line).
    void walkForward(int n = 80) {
        auto& stick = *object("Raid Joystick").getComponent<Joystick>();
        for (int i = 0; i < n; ++i) {
            stick.holdValue({0, 1});
            frames(1);
        }
        stick.endDrag();
    }
    PlayerController& raider() { return component<PlayerController>(); }

    // The alpha the painter is handed for an object's first UI shape or
    // text this frame; nothing when it is not drawn.
    std::optional<float> drawnAlpha(const std::string& name) {
        for (const UiItem& item : buildDrawList(scene()).ui) {
            const auto* shape = std::get_if<UiShape>(&item);
            const auto* text = std::get_if<UiText>(&item);
            if (shape && shape->object == name) return shape->color.a;
            if (text && text->object == name) return text->color.a;
        }
        return std::nullopt;
    }
    float veil() { return drawnAlpha("Turn Veil").value_or(0); }
};

}  // namespace kr::test
