/*
 * Times the animation phase alone on a scene of 30 figures that share one controller but blend
 * their walking clips differently. The scene callback builds the controller and the figures when
 * scene 0 is loaded. One whole frame then runs outside the timing, and the timed loop calls only
 * the animation step. The walking clips carry "Step" events, and each figure has a behaviour with
 * an operation of that name to count them.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerBuilder.h"
#include "platform/scene/Scene.h"

namespace {

kr::AnimationClip loop(std::string name, kr::Vector3 velocity, float eventAt = -1) {
    kr::AnimationClip c;
    c.name = std::move(name);
    c.length = 0.8f;
    c.loop = true;
    c.rootVelocity = velocity;
    // The default of -1 leaves the clip without an event, while 0 is a valid time at its start.
    // The 0.4 used below falls halfway through the 0.8 length.
    if (eventAt >= 0) c.events.push_back({eventAt, "Step"});
    return c;
}

// A figure's controller as the court has them: a five-way walking blend
// with a footstep event, and a few trigger states.
std::shared_ptr<const kr::AnimatorController> figureController() {
    kr::BlendSpace2D walk{"Side Walk",
                          "Walk",
                          {{loop("Idle", {}), 0, 0},
                           {loop("Walk Forward", {0, 0, 1.5f}, 0.4f), 0, 1},
                           {loop("Walk Back", {0, 0, -1}, 0.4f), 0, -1},
                           {loop("Walk Right", {1.2f, 0, 0}, 0.4f), 1, 0},
                           {loop("Walk Left", {-1.2f, 0, 0}, 0.4f), -1, 0}}};
    return kr::AnimatorControllerBuilder()
        .state("Move", walk)
        .state("Hold", loop("Hold", {0, 0, 0.5f}))
        .state("Fall", loop("Fall", {}))
        .onTrigger("Hold", "Hold")
        .onTrigger("Fall", "Fall")
        .onTrigger("Idle", "Move")
        .build();
}

class Footsteps : public kr::Behaviour {
public:
    explicit Footsteps(kr::GameObject& owner) : Behaviour(owner) {
        // The operation captures this, so the component must stay at its address for as long as
        // the operation can be called.
        defineOperation("Step", [this] { ++steps; });
    }
    int steps = 0;
};

// The animation phase of one frame with 30 walking figures (both teams,
// raiders, umpire and a few crowd members).
void BM_ThirtyAnimatorsOneStep(benchmark::State& state) {
    kr::EngineOptions options;
    options.echoLog = false;
    kr::Engine engine(std::move(options));
    engine.scenes().registerScene(0, "Bench", [](kr::Scene& scene) {
        const auto controller = figureController();
        for (int i = 0; i < 30; ++i) {
            kr::GameObject& o = scene.createObject("Figure " + std::to_string(i));
            o.addComponent<Footsteps>();
            auto& a = o.addComponent<kr::Animator>(controller);
            // "Walk" runs from -0.5 to 0.4 and "Side Walk" from 0 to 0.3. Their cycles of 10 and 7
            // meet again only after 70 figures, so no two of the 30 have the same pair.
            a.setFloat("Walk", 0.1f * static_cast<float>(i % 10) - 0.5f);
            a.setFloat("Side Walk", 0.05f * static_cast<float>(i % 7));
        }
    });
    engine.scenes().loadNow(0);
    engine.frame(1.0f / 60.0f);  // start steps run
    for (auto _ : state) engine.animation().step(*engine.scene(), 1.0f / 60.0f);
    benchmark::DoNotOptimize(engine.scene()->objects().front()->transform().position());
}
BENCHMARK(BM_ThirtyAnimatorsOneStep);

}  // namespace
