#pragma once
// The game's templates, built by code. `register_templates` builds every one under its name
// (content/templates/template_names.hpp) and reports what it did. Each builder fills a template
// root and returns it; the game's behaviours are attached afterwards by the subsystems' own
// attach steps (find the template by name, add behaviours, set their settings).

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class object;
class world;
}  // namespace engine

namespace content {

struct template_status {
    std::vector<std::string> registered;  // names, in table order
    std::vector<std::string> faults;      // one line each; also logged
    bool ok() const { return faults.empty(); }
};

// Builds and registers every template. A name already taken is a fault and is left as it was.
template_status register_templates(engine::world& w);

// The builders, one per template, each filling `root` (a fresh template root).
engine::object& build_player(engine::object& root);
engine::object& build_player_ragdoll(engine::object& root);
engine::object& build_rifleman(engine::object& root);
engine::object& build_patrol_rifleman(engine::object& root);
// A contract's named target: the rifleman's body and graph in an officer's uniform and peaked cap.
engine::object& build_officer(engine::object& root);
// The officer's look alone, with no collider or behaviour: his picture in a contract's briefing.
engine::object& build_officer_figure(engine::object& root);
// A contract's civilian, tagged "civilian": plain clothes, bare-headed and unarmed, one capsule
// from his feet to the top of his head (no separate head: a hit is a hit), on a navigation agent
// with the rifleman's graph, whose walk he keeps at his own slower pace.
engine::object& build_civilian(engine::object& root);
// A friendly truck of a contract's convoy: the humvee's body in the convoy's white paint with a
// red cross, a solid body and a navigation agent.
engine::object& build_convoy_truck(engine::object& root);
// A rocket fired at the convoy: a small glowing body, no collider.
engine::object& build_convoy_rocket(engine::object& root);
engine::object& build_gunner(engine::object& root);
engine::object& build_paratrooper(engine::object& root);
engine::object& build_attack_bird(engine::object& root);
engine::object& build_helicopter(engine::object& root);
engine::object& build_humvee(engine::object& root);
engine::object& build_humvee_wreck(engine::object& root);
engine::object& build_explosive_barrel(engine::object& root);
engine::object& build_jet(engine::object& root);
engine::object& build_golden_bullet(engine::object& root);
engine::object& build_tracer(engine::object& root);
engine::object& build_shell(engine::object& root);
engine::object& build_enemy_bullet(engine::object& root);
engine::object& build_enemy_rocket(engine::object& root);
engine::object& build_player_rocket(engine::object& root);
engine::object& build_player_bullet(engine::object& root);
engine::object& build_muzzle_flash(engine::object& root);
engine::object& build_explosion(engine::object& root);
engine::object& build_barrel_explosion(engine::object& root);
engine::object& build_air_strike_explosion(engine::object& root);
engine::object& build_blood(engine::object& root);
engine::object& build_impact_dust(engine::object& root);
engine::object& build_impact_sparks(engine::object& root);

}  // namespace content
