#pragma once

#include <array>
#include <map>
#include <string>

#include "content/Teams.h"
#include "platform/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "tests/match/MatchFixture.h"
#include "tests/scenes/match/MatchSetUp.h"

namespace kr::test {

// The real match scene looked at as the player sees it: which shirt numbers
// the painter is handed, in whose colours, and where on the 1280 x 720
// screen a figure stands.
class CourtViewFixture : public MatchFixture {
protected:
    static constexpr int kTeamA = 0;
    static constexpr int kTeamB = 1;
    ScriptedInput player{engine};

    // A fresh first half; every start of one fixture plays halves of the same length.
    void start(int tossValue, std::uint64_t seed = 1, float halfLength = 45) {
        engine.random().setSeed(seed);
        saveSetUp(engine.settings(), kTeamA, kTeamB, tossValue);
        engine.settings().setInt("Fresh Game", 1);
        if (!registered_) registerScenes(halfLength);
        registered_ = true;
        engine.scenes().loadNow(kMatchScene);
        teamOfLabel_.clear();
        frames(2);
    }

    // For each team (0: the player's, 1: the computer's), how many times
    // each shirt number is drawn on court this frame.
    using Shown = std::array<std::map<std::string, int>, 2>;
    Shown shownNumbers() {
        Shown shown;
        for (const WorldItem& item : buildDrawList(scene()).world) {
            const auto* label = std::get_if<WorldLabel>(&item);
            if (!label) continue;
            const int team = teamWearing(std::string(label->object));
            if (team >= 0) ++shown[static_cast<std::size_t>(team)][label->text];
        }
        return shown;
    }
    static std::string describe(const std::map<std::string, int>& numbers) {
        std::string s;
        for (const auto& [number, times] : numbers)
            s += number + (times > 1 ? "x" + std::to_string(times) : "") + " ";
        return s;
    }

    // Where a world point shows on the screen, in pixels.
    Vector2 onScreen(Vector3 world) {
        const Vector3 v = findMainCamera(scene())->worldToViewportPoint(world);
        return {v.x * 1280, (1 - v.y) * 720};
    }
    Vector2 centreOf(const char* name) {
        return object(name)
            .getComponent<UiRect>()
            ->rectIn(CanvasSpace::forScreen(engine.screen()))
            .center();
    }
    void tapFigure(GameObject& figure) {
        player.tap(onScreen(figure.transform().position() + Vector3{0, 1.1f, 0})).idle().runAll();
    }
    // The UI texts drawn this frame, joined.
    std::string shownTexts() {
        std::string all;
        for (const UiItem& item : buildDrawList(scene()).ui)
            if (const auto* text = std::get_if<UiText>(&item)) all += text->text + " | ";
        return all;
    }

private:
    // The team whose shirt the figure of a number label wears; -1 for
    // anyone else (the umpire).
    int teamWearing(const std::string& numberObject) {
        auto known = teamOfLabel_.find(numberObject);
        if (known == teamOfLabel_.end())
            known = teamOfLabel_.emplace(numberObject, shirtOf(numberObject)).first;
        return known->second;
    }
    int shirtOf(const std::string& numberObject) {
        const std::string suffix = " Number";
        if (numberObject.size() <= suffix.size()) return -1;
        GameObject* figure =
            scene().find(numberObject.substr(0, numberObject.size() - suffix.size()));
        const auto* body = figure ? figure->getComponent<SkinnedMeshRenderer>() : nullptr;
        const Material* shirt = body ? body->drawnMaterial(0) : nullptr;
        if (!shirt) return -1;
        if (shirt->color == teamAt(kTeamA).primary) return 0;
        if (shirt->color == teamAt(kTeamB).primary) return 1;
        return -1;
    }
    bool registered_ = false;
    std::map<std::string, int> teamOfLabel_;  // a figure's shirt never changes
};

}  // namespace kr::test
