/*
 * Compares the templates built in code with what the data files ask of them, and reports each
 * mismatch as a line of text in a shared fault list. Nothing stops at the first bad entry: a check
 * notes the fault and goes on, so one run shows as much as possible. Both template checks call
 * ensure_templates first, so either can be used alone on a new world. check_all_content loads the
 * data, then runs these checks and the voice clip check on it.
 */
#include "content/scenes/template_check.hpp"

#include "content/content_check.hpp"
#include "content/json_fields.hpp"
#include "content/scenes/scene_sounds.hpp"
#include "content/scenes/scene_templates.hpp"
#include "content/models/vehicle_models.hpp"
#include "content/scenes/voice_player.hpp"
#include "enemies/enemy_movement1.hpp"
#include "enemies/enemy_weapon_controller.hpp"
#include "enemies/heli_controller.hpp"
#include "enemies/humvee_controller.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_agent.hpp"

namespace content {

namespace {

// Searches the states of all layers, since a tag may be on any of them; tags are compared by name.
bool has_tag(const engine::state_graph& g, std::string_view tag) {
    for (const auto& layer : g.layers())
        for (const auto& state : layer.states)
            if (engine::name_of(state.tag) == tag) return true;
    return false;
}

// A state-graph soldier walks on an agent and shows what it does through its graph; the
// rifleman's graph must take every bool it sets and have every tag it reads.
void check_state_graph_soldier(const engine::object& t, const enemy_template_info& info, const std::string& shown_name,
                               const std::string& entry, std::vector<std::string>& faults) {
    // Fills in the file, entry and template name, so that the checks below give only the field and
    // what is wrong.
    auto fault = [&](std::string_view field, const std::string& what) {
        faults.push_back(fault_text(shown_name, entry, field, "template \"" + info.name + "\" " + what));
    };
    if (!t.get<engine::nav_agent>()) fault("family", "has no navigation agent");
    const engine::animator* a = t.get_in_children<engine::animator>(true);
    const engine::state_graph* g = a ? a->graph().get() : nullptr;
    if (!g) {
        fault("family", "has no state graph");
        // The checks that follow read the graph, so without one there is nothing more to look at.
        return;
    }
    // The names below belong to enemy_movement1 alone; soldiers with another movement need only
    // the agent and the graph.
    if (info.movement != game::enemy_movement1::type_name) return;
    // The lists come from the movement class itself, so a name added there is checked here with no
    // change. A negative index means the graph has no such parameter.
    for (const char* b : game::enemy_movement1::graph_bools)
        if (g->find_parameter(b) < 0) fault("movement", "has no bool \"" + std::string(b) + "\" in its state graph");
    for (const char* tag : game::enemy_movement1::graph_tags)
        if (!has_tag(*g, tag)) fault("movement", "has no state tagged \"" + std::string(tag) + "\" in its state graph");
}

// What a vehicle template lacks, or empty.
template <class Controller>
std::string vehicle_lack(const engine::world& w, std::string_view name) {
    // The tests run from the outside in, template, controller, weapon, muzzle, and the first lack
    // is returned alone. A template without a weapon is thus not also reported for its muzzle.
    const engine::object* t = w.find_template(name);
    std::string shown = "template \"" + std::string(name) + "\"";
    if (!t) return "no template is called \"" + std::string(name) + "\"";
    if (!t->get<Controller>()) return shown + " has no " + Controller::type_name;
    const engine::object* weapon = t->find_child(vehicle_paths::weapon);
    if (!weapon || !weapon->get<game::enemy_weapon_controller>()) return shown + " has no weapon object \"" + vehicle_paths::weapon + "\"";
    if (!t->find_child(vehicle_paths::weapon_muzzle)) return shown + " has no muzzle point \"" + vehicle_paths::weapon_muzzle + "\"";
    return {};
}

}  // namespace

void check_vehicle_templates(engine::world& w, const level_table& levels, const std::string& shown_name,
                             std::vector<std::string>& faults) {
    ensure_templates(w);
    struct owed {
        // Pointer to the level's count member, so one loop can serve both kinds of vehicle.
        int level_entry::*count;
        const char* field;
        std::string lack;
    };
    // Each template is examined once, before any level is read; the result is reported only if
    // some level owes that vehicle.
    owed kinds[] = {{&level_entry::number_of_helis, "number_of_helis", vehicle_lack<game::heli_controller>(w, heli_template_name)},
                    {&level_entry::number_of_humvees, "number_of_humvees", vehicle_lack<game::humvee_controller>(w, humvee_template_name)}};
    for (const owed& k : kinds) {
        if (k.lack.empty()) continue;
        for (std::size_t i = 0; i < levels.levels.size(); ++i)
            if (levels.levels[i].*k.count > 0) {
                faults.push_back(fault_text(shown_name, "level " + std::to_string(levels.levels[i].level), k.field, k.lack));
                // One fault per kind is enough, as the lack is the template's and not the level's:
                // if the levels at positions 3 and 6 both owe helicopters, only the one at
                // position 3 is named.
                break;
            }
    }
}

void check_enemy_templates(engine::world& w, const std::vector<enemy_template_info>& infos, const std::string& shown_name,
                           std::vector<std::string>& faults) {
    ensure_templates(w);
    for (std::size_t i = 0; i < infos.size(); ++i) {
        const enemy_template_info& info = infos[i];
        // The index counts from 0, so the third entry is shown as "enemy_templates[2]".
        std::string entry = "enemy_templates[" + std::to_string(i) + "]";
        const engine::object* t = w.find_template(info.name);
        if (!t) {
            faults.push_back(fault_text(shown_name, entry, "name", "no template is called \"" + info.name + "\""));
            // Without a template the family and muzzle checks have nothing to read, so the loop
            // moves to the next entry.
            continue;
        }
        if (info.family == enemy_family::state_graph) check_state_graph_soldier(*t, info, shown_name, entry, faults);
        // An empty muzzle name means the entry asks for no muzzle point, which is no fault.
        if (!info.muzzle.empty() && !t->find_child(info.muzzle))
            faults.push_back(fault_text(shown_name, entry, "muzzle",
                                        "template \"" + info.name + "\" has no muzzle point \"" + info.muzzle + "\""));
    }
}

// The order of the calls is the order of the report: data faults first, then soldiers, vehicles
// and voice clips. Faults from loading do not end the run; the later checks work on whatever was
// loaded. The world is local and exists only to hold the templates, so it goes when the function
// returns.
std::vector<std::string> check_all_content(const std::filesystem::path& data_dir) {
    std::vector<std::string> faults;
    content_set set = load_content(data_dir, faults);
    engine::world w;
    check_enemy_templates(w, set.enemy_templates, shown(data_dir, "enemy_templates.json"), faults);
    check_vehicle_templates(w, set.levels, shown(data_dir, "levels.json"), faults);
    check_voice_clips(set.voices, scene_sounds(), shown(data_dir, "voice_lines.json"), faults);
    return faults;
}

}  // namespace content
