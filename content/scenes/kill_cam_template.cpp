/*
 * Fits out the bullet template with its behaviours and builds the touch layer that ends a kill-cam
 * early. The two halves share no state: one looks up an existing template and wires its child
 * parts by path, the other creates a new canvas and ties it to the HUD's. The template has to be
 * registered before it is equipped, since a missing one is passed over without a word.
 */
#include "content/scenes/kill_cam_template.hpp"

#include "content/scenes/scene_kit.hpp"
#include "content/scenes/scene_templates.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "rifle/goBack_to_player.hpp"
#include "rifle/golden_bullet_sounds.hpp"
#include "rifle/golden_bullet_starter.hpp"
#include "rifle/golden_bullet_trail.hpp"
#include "rifle/golden_effect_controller.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/kill_cam_skip.hpp"

#include "content/templates/rig_paths.hpp"

namespace content {

namespace {

// Looks a part up by its path under the bullet. A missing one is logged and yields an empty
// handle, so callers carry on and test the handle before use.
engine::handle part_of(const engine::object& bullet, const char* path) {
    const engine::object* c = bullet.find_child(path);
    if (!c) engine::log("the kill-cam bullet has no \"" + std::string(path) + "\"");
    return c ? c->self() : engine::handle{};
}

}  // namespace

void equip_golden_bullet(engine::world& w, engine::audio_library& sounds) {
    engine::object* bullet = w.find_template(golden_bullet_template_name);
    // The flight controller doubles as the mark of an equipped template: it is the first behaviour
    // added below, so a second call stops here instead of doubling them all.
    if (!bullet || bullet->get<game::golden_effect_controller>()) return;
    namespace p = golden_bullet_paths;
    auto& flight = bullet->add<game::golden_effect_controller>();
    flight.cam_object = part_of(*bullet, p::camera);
    if (engine::object* cam = flight.cam_object.get()) cam->add<game::goBack_to_player>();

    auto& starter = bullet->add<game::golden_bullet_starter>();
    starter.barrel_obj = part_of(*bullet, p::barrel);
    starter.muzzle = part_of(*bullet, p::muzzle);
    for (const engine::handle& piece : {starter.barrel_obj, starter.muzzle})
        if (engine::object* o = piece.get()) o->set_tag(game::tag::kill_cam_leftover);
    starter.start_pos = part_of(*bullet, p::start);
    starter.end_pos = part_of(*bullet, p::end);

    // Looked up directly, not through part_of: a bullet without a trail, or without the audio
    // child below, goes unlogged.
    if (engine::object* trail = bullet->find_child(p::trail)) {
        trail->add<game::golden_bullet_trail>();
        trail->set_tag(game::tag::kill_cam_leftover);
    }

    auto& noise = bullet->add<game::golden_bullet_sounds>();
    if (engine::object* audio = bullet->find_child(p::audio)) noise.audio_player = audio->get<engine::audio_source>();
    noise.bullet_fire_sound = sounds.get("gun_fire");
    noise.bullet_moving_sound = sounds.get("bullet_whoosh");
    noise.bullet_hit_sound = sounds.get("hit");
}

void build_kill_cam_skip(engine::world& w, engine::object& hud_root) {
    // Over the HUD, which it hides while a kill-cam runs.
    engine::object& holder = kit::canvas(w, "kill_cam_canvas", kill_cam_canvas_order);
    // Sits on the canvas, not on the area, so switching the area off leaves this behaviour active
    // to show it again.
    auto& skip = holder.add<game::kill_cam_skip>();
    skip.hud_canvas = hud_root.get<engine::canvas>();
    engine::object& area = kit::panel(w, holder, game::kill_cam_skip::area_name);
    area.add<engine::image>().tint = {0, 0, 0, 0};  // unseen, yet it takes every touch
    area.add<engine::button>().bind(holder.self(), game::kill_cam_skip::pressed_op);
    engine::text& hint = kit::label(w, area, "hint", kit::top, {0, -90}, {600, 50}, "TAP TO SKIP", 30);
    hint.tint = {1.0f, 0.85f, 0.3f, 0.9f};
    hint.outline = {0, 0, 0, 0.85f};
    area.set_active(false);
    skip.skip_area = area.self();
}

}  // namespace content
