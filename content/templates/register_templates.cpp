/*
 * Fills a world with the game's templates by walking one constant table that pairs each name with
 * its builder function. For each row the world creates a root under that name and the builder
 * fills it in place. A name already present is skipped and reported, so one clash doesn't stop the
 * rows after it.
 */
#include <string>

#include "content/templates/template_names.hpp"
#include "content/templates/templates.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace content {

namespace {

struct template_entry {
    std::string_view name;
    // A plain function pointer, so the table can be constexpr. The loop ignores the returned
    // reference, since the builder works on the root it is handed.
    engine::object& (*build)(engine::object& root);
};

namespace n = template_names;

// Every template the game registers, in the order they are built.
constexpr template_entry template_table[] = {
    {n::player, build_player},
    {n::player_ragdoll, build_player_ragdoll},
    {n::rifleman, build_rifleman},
    {n::patrol_rifleman, build_patrol_rifleman},
    {n::officer, build_officer},
    {n::civilian, build_civilian},
    {n::convoy_truck, build_convoy_truck},
    {n::convoy_rocket, build_convoy_rocket},
    {n::gunner, build_gunner},
    {n::paratrooper, build_paratrooper},
    {n::attack_bird, build_attack_bird},
    {n::helicopter, build_helicopter},
    {n::humvee, build_humvee},
    {n::humvee_wreck, build_humvee_wreck},
    {n::explosive_barrel, build_explosive_barrel},
    {n::jet, build_jet},
    {n::golden_bullet, build_golden_bullet},
    {n::tracer, build_tracer},
    {n::shell, build_shell},
    {n::enemy_bullet, build_enemy_bullet},
    {n::enemy_rocket, build_enemy_rocket},
    {n::player_rocket, build_player_rocket},
    {n::player_bullet, build_player_bullet},
    {n::muzzle_flash, build_muzzle_flash},
    {n::explosion, build_explosion},
    {n::barrel_explosion, build_barrel_explosion},
    {n::air_strike_explosion, build_air_strike_explosion},
    {n::blood, build_blood},
    {n::impact_dust, build_impact_dust},
    {n::impact_sparks, build_impact_sparks},
};

}  // namespace

template_status register_templates(engine::world& w) {
    template_status status;
    for (const template_entry& e : template_table) {
        std::string name(e.name);
        // Tested before anything is created, so no builder runs for a taken name. A second call on
        // the same world faults on every row: `registered` stays empty and ok() is false.
        if (w.find_template(name)) {
            status.faults.push_back("template \"" + name + "\" is already registered; kept the first one");
            engine::log(status.faults.back());
            continue;
        }
        e.build(w.create_template(name));
        // Moved only after create_template has used the name; a row is listed once its builder has
        // returned.
        status.registered.push_back(std::move(name));
    }
    return status;
}

}  // namespace content
