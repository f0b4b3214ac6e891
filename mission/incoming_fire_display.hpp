#pragma once
// Where the enemy fire comes from, on the mission HUD. Every enemy bullet or rocket that hits
// the player shows a red arc at the screen's edge in the direction of its shooter, seen from
// above (ahead at the top, behind at the bottom), fading over 1.5 s; one arc a shooter, which a
// new hit refreshes. A shooter who fires at the player while off the screen gets a marker at
// the screen's edge pointing to him for 3 s (drawn only while he stays off the screen). Both
// follow a shooter who moves, and keep the place he fired from once he is gone. Nothing is
// drawn during a kill-cam or outside play.

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace engine {
class camera;
class world;
}  // namespace engine

namespace game {

class incoming_fire_display : public engine::behaviour_of<incoming_fire_display> {
public:
    static constexpr const char* type_name = "incoming_fire_display";

    static constexpr float arc_seconds = 1.5f;     // game time
    static constexpr float marker_seconds = 3.0f;  // game time
    static constexpr float arc_half_width = 14;    // degrees about the shooter's bearing
    static constexpr int arc_dots = 9;
    // The HUD's textures they are drawn with (white with alpha; the scene makes them).
    static constexpr const char* dot_texture = "incoming_fire_dot";        // a soft round dot
    static constexpr const char* marker_texture = "incoming_fire_marker";  // a ring round a dot

    struct threat {
        engine::handle shooter;
        engine::vec3 from{};  // where he was at his last shot or hit
        float left = 0;       // seconds still shown
    };

    // An enemy projectile fired by `shooter` (its object, or empty) from `muzzle` hit the player.
    static void hit_from(engine::world& w, const engine::handle& shooter, const engine::vec3& muzzle);
    // `shooter` fired at the player from `muzzle`: a marker if he is off the screen.
    static void fired_from(engine::world& w, const engine::handle& shooter, const engine::vec3& muzzle);

    void update() override;
    void on_gui() override;

    const std::vector<threat>& arcs() const { return arcs_; }
    const std::vector<threat>& markers() const { return markers_; }

    // The bearing of `target` seen from `cam`, about the vertical: degrees, 0 straight ahead,
    // 90 to the right, 180 behind, -90 to the left.
    static float bearing(const engine::camera& cam, const engine::vec3& target);
    // Whether `target` shows on `cam`'s screen (in front, inside the edges).
    static bool on_screen(const engine::camera& cam, const engine::vec3& target);
    // Where the edge marker for `target` sits: on the screen's edge (`margin` pixels in) along the
    // line from the middle toward him, in screen pixels with y up; behind the eye, the line is
    // turned about.
    static engine::vec2 edge_point(const engine::camera& cam, const engine::vec3& target, float margin);

private:
    void note(std::vector<threat>& list, const engine::handle& shooter, const engine::vec3& from, float seconds);
    static engine::vec3 aim_of(const threat& t);  // where he is now, else where he was
    void draw_arc(const engine::camera& cam, const threat& t, engine::vec2 screen, float scale) const;
    void draw_marker(const engine::camera& cam, const threat& t, engine::vec2 screen, float scale) const;
    bool showing() const;

    std::vector<threat> arcs_;
    std::vector<threat> markers_;
};

}  // namespace game
