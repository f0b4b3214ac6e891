#pragma once
// Keeps a small bright thing (a tracer's streak) big enough to see at any range and through any
// zoom: each frame its cross-section is grown so that it covers at least `view_share` of the main
// camera's view height, in proportion to its distance and the view's field, and its length a
// little with it. Up close it keeps the size it was made with; it never grows past `most`.

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace game {

class min_screen_size : public engine::behaviour_of<min_screen_size> {
public:
    static constexpr const char* type_name = "min_screen_size";

    float model_size = 0.04f;     // metres across at its own scale
    float view_share = 0.0045f;   // of the view's height: about 3 pixels of 720
    float most = 40;              // the largest growth
    float length_growth = 0.25f;  // how much of the growth its length (local Z) takes

    void start() override;
    void update() override;

    // The growth of a thing `model_size` across, `distance` metres from an eye whose vertical
    // field is `fov_degrees`, that makes it `view_share` of the view tall (1 at the least).
    static float growth(float model_size, float view_share, float distance, float fov_degrees, float most);

private:
    engine::vec3 rest_scale_ = engine::vec3::one();
};

}  // namespace game
