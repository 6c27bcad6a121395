#pragma once

#include <cstddef>
#include <vector>

namespace kr {

class Animator;
class Scene;

// The frame's animation phase. Animators sign in when made and out when
// destroyed; each frame the current scene's animators that are active,
// enabled and started take one step, in the order they were made. The pass
// walks a counted range: animators made during it wait for the next frame.
class AnimationSystem {
public:
    void add(Animator& animator);
    void remove(Animator& animator);
    void step(Scene& scene, float gameSeconds);
    std::size_t size() const { return animators_.size(); }

private:
    std::vector<Animator*> animators_;
    bool hasGaps_ = false;  // removals leave a gap, closed at the next pass
};

}  // namespace kr
