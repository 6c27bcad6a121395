#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/GameTextures.h"
#include "content/Teams.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "raid/Dressing.h"
#include "tests/scenes/match/CourtViewFixture.h"
#include "tests/scenes/match/MatchSetUp.h"

namespace kr::test {
namespace {

// The match as the game paints it: with the textures the court and the
// kits name.
class MatchPaintTest : public CourtViewFixture {
protected:
    void SetUp() override {
        addGameTextures(engine.resources());
        start(0);
        // As when a turn is played: the players on court show.
        object("Game Players").setActive(true);
        object("Turns").setActive(false);
    }

    std::vector<Color> coloursOf(const std::string& name) {
        std::vector<Color> colours;
        for (const WorldItem& item : buildDrawList(scene()).world)
            if (const auto* t = std::get_if<WorldTriangle>(&item); t && t->object == name)
                colours.push_back(t->color);
        return colours;
    }
    // The colour the mat is painted with where a point of it shows.
    Color matAt(Vector3 spot) {
        const Vector2 p = onScreen(spot);
        const DrawList list = buildDrawList(scene());
        for (const WorldItem& item : list.world) {
            const auto* t = std::get_if<WorldTriangle>(&item);
            if (t && t->object == "Mat" && inside(*t, p)) return t->color;
        }
        ADD_FAILURE() << "no mat at " << spot.x << ", " << spot.z;
        return {};
    }
    static bool inside(const WorldTriangle& t, Vector2 p) {
        auto side = [&](Vector2 a, Vector2 b) {
            return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        };
        const float d0 = side(t.points[0], t.points[1]), d1 = side(t.points[1], t.points[2]),
                    d2 = side(t.points[2], t.points[0]);
        return (d0 > 0 && d1 > 0 && d2 > 0) || (d0 < 0 && d1 < 0 && d2 < 0);
    }
};

// A lit face is its colour times a shade: the same hue, no brighter.
bool isShadeOf(Color c, Color base) {
    const float sum = base.r + base.g + base.b;
    if (sum <= 0) return false;
    const float shade = (c.r + c.g + c.b) / sum;
    return shade > 0.3f && shade < 1.001f && std::abs(c.r - base.r * shade) < 0.004f &&
           std::abs(c.g - base.g * shade) < 0.004f && std::abs(c.b - base.b * shade) < 0.004f;
}

bool anyShadeOf(const std::vector<Color>& colours, Color base) {
    return std::any_of(colours.begin(), colours.end(), [&](Color c) { return isShadeOf(c, base); });
}

// The rules dress a model by naming a jersey on its shirt's material: that
// name, not the colour the figure was built with, decides how it is painted.
TEST_F(MatchPaintTest, AShirtIsPaintedInTheColoursOfTheJerseyItIsDressedIn) {
    const Team& own = teamAt(kTeamA);
    const Team& other = teamAt(2);
    Renderer& shirt = *object("Player 4").getComponent<Renderer>();
    ASSERT_EQ(shirt.drawnMaterial(0)->mainTexture, own.jerseyTexture());
    const std::vector<Color> before = coloursOf("Player 4");
    EXPECT_TRUE(anyShadeOf(before, own.primary));
    EXPECT_TRUE(anyShadeOf(before, own.secondary)) << "the yoke, and the shorts";
    EXPECT_FALSE(anyShadeOf(before, other.primary));

    dress(shirt, other.jerseyTexture());
    const std::vector<Color> after = coloursOf("Player 4");
    EXPECT_FALSE(anyShadeOf(after, own.primary));
    EXPECT_TRUE(anyShadeOf(after, other.primary));
    EXPECT_TRUE(anyShadeOf(after, other.secondary)) << "the other team's yoke";
    EXPECT_EQ(after.size(), before.size());
}

// The mat is laid in metre tiles, every other one a shade lighter: tiles
// side by side differ, tiles corner to corner are alike, and all keep
// close to the mat's colour.
// A figure standing behind another is painted before all of the one in
// front, head and number included, at every distance apart and on either
// side: the one in front hides him where they overlap.
TEST_F(MatchPaintTest, AFigureBehindAnotherIsPaintedBeforeAllOfIt) {
    GameObject& front = object("Enemy 4");
    GameObject& behind = object("Enemy 5");
    for (const Vector3 apart :
         {Vector3{0.15f, 0, 0.7f}, Vector3{-0.3f, 0, 1.2f}, Vector3{0.4f, 0, 2.5f}}) {
        behind.transform().setPosition(front.transform().position() + apart);
        frames(1);
        const DrawList list = buildDrawList(scene());
        std::ptrdiff_t lastBehind = -1, firstFront = -1;
        for (std::size_t i = 0; i < list.world.size(); ++i) {
            const std::string_view name =
                std::visit([](const auto& item) { return item.object; }, list.world[i]);
            const int queue =
                std::visit([](const auto& item) { return item.queue; }, list.world[i]);
            if (queue != RenderQueue::Geometry) continue;  // shadows and rings lie on the floor
            const auto at = static_cast<std::ptrdiff_t>(i);
            if (name.starts_with("Enemy 5")) lastBehind = at;
            if (name.starts_with("Enemy 4") && firstFront < 0) firstFront = at;
        }
        ASSERT_GE(lastBehind, 0);
        EXPECT_LT(lastBehind, firstFront) << apart.x << ", " << apart.z << " m behind";
    }
}

TEST_F(MatchPaintTest, TheMatShowsItsTilesInTurn) {
    const Color mat = object("Mat").getComponent<Renderer>()->sharedMaterial()->color;
    const Color here = matAt({0.5f, 0, 0.2f});
    EXPECT_NE(here, matAt({1.5f, 0, 0.2f})) << "the tile beside it";
    EXPECT_NE(here, matAt({0.5f, 0, 1.2f})) << "the tile behind it";
    EXPECT_EQ(here, matAt({1.5f, 0, 1.2f})) << "the tile corner to corner";
    EXPECT_EQ(here, matAt({0.9f, 0, -0.4f})) << "the same tile";
    for (const Color c : {here, matAt({1.5f, 0, 0.2f})}) {
        EXPECT_NEAR(c.r, mat.r, 0.05f);
        EXPECT_NEAR(c.g, mat.g, 0.05f);
        EXPECT_NEAR(c.b, mat.b, 0.05f);
    }
}

// Every texture the match's materials name is one the game registers.
TEST_F(MatchPaintTest, EveryTextureTheMatchNamesIsInTheLibrary) {
    buildDrawList(scene());
    for (const char* screen : {"Game Players", "Turns"}) object(screen).setActive(true);
    buildDrawList(scene());
    for (const Log::Line& line : engine.log().lines())
        EXPECT_EQ(line.text.find("texture"), std::string::npos) << line.text;
}

// Every shirt in the match, on court, in the line-ups, on the raiders and
// the benches, is one of the two sides' kits; the computer's side plays in
// its away kit when its shirts would look like the player's.
TEST_F(MatchPaintTest, EachSideWearsOneKitAndTheVisitorsPlayAwayWhenTheyWouldLookAlike) {
    struct Case {
        int teamA, teamB;
        std::set<std::string> kits;
    };
    const std::vector<Case> cases = {
        {0, 1, {teamAt(0).jerseyTexture(), teamAt(1).jerseyTexture()}},
        {1, 6, {teamAt(1).jerseyTexture(), teamAt(6).awayJerseyTexture()}},
    };
    for (const Case& c : cases) {
        saveSetUp(engine.settings(), c.teamA, c.teamB, 0);
        engine.scenes().loadNow(kMatchScene);
        frames(2);
        std::set<std::string> worn;
        for (const char* screen : {"Game Players", "Turns"}) {
            object(screen).setActive(true);
            frames(1);
            for (const auto& o : scene().objects())
                for (const Renderer* r : o->getComponents<Renderer>())
                    if (const Material* m = r->drawnMaterial(0);
                        m && m->mainTexture.find("Jersey") != std::string::npos)
                        worn.insert(m->mainTexture);
        }
        EXPECT_EQ(worn, c.kits) << teamAt(c.teamA).shortName << " v " << teamAt(c.teamB).shortName;
    }
}

}  // namespace
}  // namespace kr::test
