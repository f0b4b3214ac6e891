/*
 * Creates the hint manager's object and gives it two handles: the marker template and the
 * mission's camera.
 */
#include "content/scenes/tutorial_hints.hpp"

#include "content/models/model_kit.hpp"
#include "engine/core/object.hpp"
#include "menus/hint_mover.hpp"
#include "menus/tut_manager.hpp"
#include "mission/vocabulary.hpp"

namespace content {

namespace {

// The marker is built on first use and found by name afterwards, so repeated calls in one world
// share one template.
engine::object& hint_template(engine::world& w) {
    if (engine::object* t = w.find_template(enemy_hint_template_name)) return *t;
    engine::object& root = w.create_template(std::string(enemy_hint_template_name));
    // Turning the cube by 45 degrees about x and z stands it on a corner.
    part(root, "Diamond", engine::primitive::box, {0, 1.2f, 0}, {0.35f, 0.35f, 0.35f}, palette::gold, {45, 0, 45});
    root.add<game::hint_mover>();
    return root;
}

}  // namespace

void add_tutorial_hints(engine::world& w, engine::object& camera) {
    engine::object& o = w.create(std::string(game::tag::tut_manager.text()));
    auto& hints = o.add<game::tut_manager>();
    hints.enemy_hint_obj = hint_template(w).self();
    hints.main_camera_obj = camera.self();
}

}  // namespace content
