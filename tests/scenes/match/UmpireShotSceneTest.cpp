#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "presentation/UmpireCamera.h"
#include "selfplay/Autoplay.h"
#include "tests/scenes/match/CourtViewFixture.h"

namespace kr::test {
namespace {

// A match played by the scripted player: as the umpire signals for one of
// its raids, the camera shows him beside the outcome card, and the court is
// back, exactly as it stood, before the next turn asks anything of the player.
class UmpireShotSceneTest : public CourtViewFixture {
protected:
    bool shows(const char* name) { return object(name).activeInHierarchy(); }
    UmpireCamera& shot() { return *object("Camera Rig").getComponent<UmpireCamera>(); }
    Vector3 rigAt() { return object("Camera Rig").transform().position(); }
};

TEST_F(UmpireShotSceneTest, AfterThePlayersRaidTheCameraShowsTheUmpireThenTheCourtAgain) {
    start(0, 3);
    const Vector3 home = rigAt();
    scene().createObject("Scripted Player").addComponent<Autoplay>();
    int shots = 0;
    for (int frame = 0; frame < 60 * 60 && shots < 2; ++frame) {
        frames(1);
        if (!shot().shooting()) continue;
        ++shots;
        SCOPED_TRACE("shot " + std::to_string(shots));
        EXPECT_TRUE(shows("Defence Screen")) << "only after the player's own raids";
        frames(1);  // the card shows on the frame after the raid's end
        EXPECT_TRUE(shows("Raid Outcome"));
        const Vector2 umpire = onScreen(object("Umpire").transform().position() + Vector3{0, 1, 0});
        EXPECT_GT(umpire.x, 960) << "beside the card, which takes the screen's middle half";
        EXPECT_LT(umpire.x, 1280);
        EXPECT_GT(umpire.y, 0);
        EXPECT_LT(umpire.y, 720);
        while (shot().shooting()) {
            EXPECT_FALSE(shows("Go Defend")) << "the shot never covers a control";
            frames(1);
        }
        EXPECT_EQ(rigAt(), home);
    }
    EXPECT_EQ(shots, 2);
}

}  // namespace
}  // namespace kr::test
