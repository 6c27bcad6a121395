#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"

namespace {

kr::EngineOptions quiet() {
    kr::EngineOptions options;
    options.echoLog = false;
    return options;
}

// Counts what it hears, so delivery is part of the measure.
class Tally : public kr::Behaviour {
public:
    using Behaviour::Behaviour;
    void onContactBegin(const kr::Contact&) override { ++heard; }
    void onTriggerEnter(kr::Collider&) override { ++heard; }
    void onTriggerStay(kr::Collider&) override { ++heard; }
    void onTriggerExit(kr::Collider&) override { ++heard; }
    long heard = 0;
};

constexpr int kFiguresACourt = 15;
constexpr float kCourtSpacing = 12;  // metres between neighbouring courts' centres

// A busy half of a court: 15 figures (kinematic capsules) walking through
// 20 zones and across 8 line boxes; court `c` lies `c` courts along x.
void buildCourt(kr::Scene& scene, int c, std::vector<kr::GameObject*>& figures) {
    const float x0 = kCourtSpacing * static_cast<float>(c);
    for (int i = 0; i < 20; ++i) {
        kr::GameObject& zone = scene.createObject("Zone" + std::to_string(i));
        const auto column = static_cast<float>(i % 5);
        const auto row = static_cast<float>(i / 5);  // five zones a row, four rows
        zone.transform().setPosition({x0 - 4.0f + 2.0f * column, 1, 0.8f + 1.6f * row});
        auto& box = zone.addComponent<kr::BoxCollider>();
        box.size = {2, 2, 1.6f};
        box.isTrigger = true;
        zone.addComponent<Tally>();
    }
    for (int i = 0; i < 8; ++i) {
        kr::GameObject& line = scene.createObject("Line" + std::to_string(i));
        line.transform().setPosition({x0, 0.01f, 0.8f * static_cast<float>(i)});
        line.addComponent<kr::BoxCollider>().size = {10, 0.02f, 0.05f};
    }
    for (int i = 0; i < kFiguresACourt; ++i) {
        kr::GameObject& figure = scene.createObject("Figure" + std::to_string(i));
        auto& capsule = figure.addComponent<kr::CapsuleCollider>();
        capsule.radius = 0.3f;
        capsule.height = 1.8f;
        capsule.center = {0, 0.9f, 0};
        figure.addComponent<kr::Rigidbody>().isKinematic = true;
        figure.addComponent<Tally>();
        figures.push_back(&figure);
    }
}

// Walks each figure a step along its own lane of its court, as root motion would.
void walk(const std::vector<kr::GameObject*>& figures, int frame) {
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const float phase = 0.02f * static_cast<float>(frame) + 0.4f * static_cast<float>(i);
        const auto court = static_cast<float>(i / kFiguresACourt);
        const auto lane = static_cast<float>(i % kFiguresACourt);
        const float x = kCourtSpacing * court - 4.5f + 0.64f * lane;
        figures[i]->transform().setPosition({x, 0, 3.25f + 3.0f * std::sin(phase)});
    }
}

// One physics step of courts side by side with the given number of
// figures in all (15 a court): as many zones, lines and touches per figure
// whatever the count, so the cost should grow as the figures do.
void BM_PhysicsStepBusyCourt(benchmark::State& state) {
    kr::Engine engine(quiet());
    std::vector<kr::GameObject*> figures;
    const auto courts = static_cast<int>(state.range(0)) / kFiguresACourt;
    engine.scenes().registerScene(0, "Court", [&](kr::Scene& scene) {
        for (int c = 0; c < courts; ++c) buildCourt(scene, c, figures);
    });
    engine.scenes().loadNow(0);
    kr::Scene& scene = *engine.scene();
    int frame = 0;
    for (auto _ : state) {
        walk(figures, ++frame);
        engine.physics().step(scene, 1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(figures.front()->getComponent<Tally>()->heard);
}
BENCHMARK(BM_PhysicsStepBusyCourt)->Arg(15)->Arg(30)->Arg(60)->Arg(120);

}  // namespace
