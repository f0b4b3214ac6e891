#pragma once
// The animation service: each frame, after the timed routines (the advance hook), it moves every
// enabled clip player and state-graph player on by the frame's game time and poses their
// objects. At time scale 0 nothing moves and no state changes.

#include <cstddef>
#include <vector>

#include "engine/core/service.hpp"

namespace engine {

class world;
class animation;
class animator;

class animation_system : public service {
public:
    explicit animation_system(world& w);
    ~animation_system() override;
    animation_system(const animation_system&) = delete;
    animation_system& operator=(const animation_system&) = delete;

    void advance() override;
    // Moves everything on by `dt` seconds of game time (advance() uses the frame's game time).
    void advance_by(float dt);

    // Used by the components while they are enabled on live objects.
    void add(animation& a);
    void remove(animation& a);
    void add(animator& a);
    void remove(animator& a);
    std::size_t player_count() const { return players_.size(); }
    std::size_t animator_count() const { return animators_.size(); }

private:
    world& world_;
    std::vector<animation*> players_;
    std::vector<animator*> animators_;
};

}  // namespace engine
