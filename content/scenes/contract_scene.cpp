/*
 * Fits a contract onto the mission scene in two stages. First the content is chosen: the scene
 * folder's own, or a cached copy with one level swapped for the contract's, which also sets the
 * global level number. Then, once the HUD exists, a contract_manager is put on the HUD root and
 * helpers fill it with the clock, failure notes, target or convoy. Characters and trucks are also
 * listed in the game_starter's start_objs. Both stages find the contract through
 * GameManager::contract_no, so it must hold the same number for both.
 */
#include "content/scenes/contract_scene.hpp"

#include <map>

#include "content/contract_check.hpp"
#include "content/scenes/environment_builder.hpp"
#include "content/scenes/scene_content.hpp"
#include "content/scenes/scene_kit.hpp"
#include "content/templates/template_names.hpp"
#include "contracts/civilian_walker.hpp"
#include "contracts/contract_manager.hpp"
#include "contracts/convoy_controller.hpp"
#include "contracts/convoy_truck.hpp"
#include "contracts/named_target.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "mission/GameManager.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/game_starter.hpp"

namespace content {

namespace {

using engine::object;

// The fail panel's note for each way a contract fails (none when the player fell).
constexpr const char* failure_captions[game::contract_manager::failure_count] = {
    "", "THE TARGET GOT AWAY", "TIME IS UP", "A CIVILIAN WAS HIT", "THE CONVOY WAS DESTROYED"};

// The result may be null, and both callers test for that before using it.
const contract_entry* chosen(const content_set& c) { return c.contracts.find(game::GameManager::contract_no); }

// A point of the environment's data where the level's placement puts it in the world.
engine::vec3 placed(const level_entry& l, const engine::vec3& p) {
    // Turn first, then shift: the same order navigation_geometry uses, so spawn, escape and route
    // points land on the navigation mesh built for the same placement.
    return placement_rotation(l.env_placement) * p + l.env_placement.position;
}

void add_clock(engine::world& w, const mission_hud& hud, game::contract_manager& m) {
    // Without the panel the manager's clock_panel and clock_label are left as they were, while the
    // time limit itself is still set by add_contract.
    if (!hud.ingame_panel) return;
    object& back = kit::picture(w, *hud.ingame_panel, "contract_clock", kit::top, {0, -84}, {170, 54},
                                {0.05f, 0.05f, 0.05f, 0.55f});
    m.clock_panel = back.self();
    m.clock_label = &kit::label(w, back, "clock_text", kit::centre, {}, {170, 54}, "0:00", 36);
}

void add_failure_notes(engine::world& w, const game::InGameGUI& gui, game::contract_manager& m) {
    object* panel = gui.level_fail_panel.get();
    // Sized before the panel check, so the list has one entry per failure kind even when there is
    // no panel to draw on; those entries are then empty handles.
    m.failure_notes.assign(game::contract_manager::failure_count, {});
    if (!panel) return;
    // Starts at 1 because caption 0 is blank, so entry 0 stays an empty handle.
    for (int i = 1; i < game::contract_manager::failure_count; ++i) {
        engine::text& note = kit::label(w, *panel, std::string("contract_failure_") + std::to_string(i), kit::centre,
                                        {0, 130}, {820, 50}, failure_captions[i], 34);
        // The notes all sit at the same spot on the panel, so they start hidden; two shown
        // together would print over each other.
        note.owner().set_active(false);
        m.failure_notes[static_cast<std::size_t>(i)] = note.owner().self();
    }
}

// The officer on his spawn point, pacing a few steps toward his escape until he runs for it.
void add_named_target(engine::world& w, const contract_entry& k, const environment_data& env,
                      game::contract_manager& m, game::game_starter& starter) {
    object* officer = w.find_template(template_names::officer);
    if (!officer) {
        engine::log("contract " + std::to_string(k.contract) + ": no officer template, the contract has no target");
        return;
    }
    // The spawn is an index into the environment's enemy positions, and at() throws on one out of
    // range instead of reading past the end.
    engine::vec3 spawn = placed(k.level, env.array_enemy_pos.at(static_cast<std::size_t>(k.target.spawn)));
    engine::vec3 escape = placed(k.level, k.target.escape);
    engine::vec3 toward = escape - spawn;
    float length = engine::length(toward);
    object& target = w.instantiate(*officer, spawn, engine::look_rotation(engine::normalize(toward)));
    target.set_name("named_target");
    if (auto* t = target.get<game::named_target>()) {
        t->escape_point = escape;
        // The patrol point lies 5 units along the line to the escape, or at the escape itself when
        // that is nearer. With 20 units between them the factor is 0.25, giving 5 units; with 4 it
        // is capped at 1. The length test avoids dividing by zero.
        t->patrol_point = spawn + toward * (length > 0 ? std::min(1.0f, 5.0f / length) : 0.0f);
        t->run_speed = k.target.run_speed;
    }
    m.target = target.self();
    starter.start_objs.push_back(target.self());  // he waits for the start button with the rest
}

// The civilians on wandering positions of their own, one after another from the first, walking
// between all of them.
void add_civilians(engine::world& w, const contract_entry& k, const environment_data& env, game::game_starter& starter) {
    object* original = w.find_template(template_names::civilian);
    // An empty position list has to stop here, because the index below is taken modulo its size.
    if (!original || k.civilians.count <= 0 || env.wandering_positions.empty()) return;
    std::vector<engine::vec3> places;
    for (const engine::vec3& p : env.wandering_positions) places.push_back(placed(k.level, p));
    for (int i = 0; i < k.civilians.count; ++i) {
        // Every other place, so that two of them never start on one spot.
        const engine::vec3& at = places[static_cast<std::size_t>(2 * i + 1) % places.size()];
        object& civilian = w.instantiate(*original, at, engine::quat::identity());
        civilian.set_name("civilian_" + std::to_string(i + 1));
        if (auto* walker = civilian.get<game::civilian_walker>()) {
            walker->places = places;
            walker->walk_speed = k.civilians.walk_speed;
        }
        starter.start_objs.push_back(civilian.self());
    }
}

// The convoy's trucks in a column at the route's start, facing along it, and the convoy's
// health on the HUD.
void add_convoy(engine::world& w, const contract_entry& k, const mission_hud& hud, game::contract_manager& m,
                game::game_starter& starter) {
    object* truck_template = w.find_template(template_names::convoy_truck);
    // The heading is worked out from the first two route points, so a shorter route adds no convoy
    // at all and m.convoy is not set.
    if (!truck_template || k.convoy.route.size() < 2) return;
    std::vector<engine::vec3> route;
    for (const engine::vec3& p : k.convoy.route) route.push_back(placed(k.level, p));
    object& holder = w.create("convoy");
    auto& convoy = holder.add<game::convoy_controller>();
    convoy.max_health = k.convoy.health;
    if (object* r = w.find_template(template_names::convoy_rocket)) convoy.rocket = r->self();
    // Direction of the first leg, used both to face the trucks and to space them. Truck 0 stands
    // on the route's first point, truck 1 is 8 units behind it and truck 2 is 16.
    engine::vec3 ahead = engine::normalize(route[1] - route[0]);
    for (int i = 0; i < k.convoy.vehicles; ++i) {
        // Each waits behind the one before, back along the road it comes in on.
        engine::vec3 at = route[0] - ahead * (8.0f * static_cast<float>(i));
        object& truck = w.instantiate(*truck_template, at, engine::look_rotation(ahead));
        truck.set_name("convoy_truck_" + std::to_string(i + 1));
        if (auto* t = truck.get<game::convoy_truck>()) {
            t->route = route;
            t->speed = k.convoy.speed;
        }
        convoy.trucks.push_back(truck.self());
        starter.start_objs.push_back(truck.self());
    }
    // Set before the panel check, so a HUD without that panel loses only the health readout and
    // the manager still gets its convoy.
    m.convoy = holder.self();
    if (!hud.ingame_panel) return;
    object& back = kit::picture(w, *hud.ingame_panel, "contract_convoy", kit::top, {0, -84}, {260, 54},
                                {0.05f, 0.05f, 0.05f, 0.55f});
    kit::label(w, back, "caption", kit::centre, {-50, 0}, {150, 54}, "CONVOY", 28);
    m.convoy_label = &kit::label(w, back, "convoy_text", kit::centre, {72, 0}, {100, 54}, "100%", 34);
}

}  // namespace

const content_set& played_content() {
    const content_set& base = scene_content();
    const contract_entry* k = chosen(base);
    // A contract with load failures falls back to the untouched base content, and level_no is then
    // left alone.
    if (!k || !contract_failures().empty()) return base;
    // Callers receive a reference into this map. Adding entries to a std::map does not move
    // existing ones, so earlier references stay valid. The folder is part of the key so that the
    // same contract number in another folder gets its own copy.
    static std::map<std::pair<std::filesystem::path, int>, content_set> copies;
    auto key = std::make_pair(scene_content_dir(), k->contract);
    auto it = copies.find(key);
    if (it == copies.end()) {
        content_set copy = base;
        // Level numbers count from 1 and slots from 0, so rules level 3 replaces slot 2.
        auto slot = static_cast<std::size_t>(k->level.level - 1);
        copy.levels.levels[slot] = k->level;
        it = copies.emplace(key, std::move(copy)).first;
    }
    // Set on every call, not just when the copy is made, since level_no may have changed between
    // two plays of a cached contract.
    game::GameManager::level_no = k->level.level;
    return it->second;
}

std::vector<std::string> contract_failures() {
    // Zero means no contract is chosen, so there is nothing to check.
    if (game::GameManager::contract_no == 0) return {};
    return contract_load_failures(scene_content(), game::GameManager::contract_no);
}

void add_contract(engine::world& w, const content_set& c, const mission_hud& hud, game::game_starter& starter) {
    const contract_entry* k = chosen(c);
    if (!k || !hud.root) return;
    const environment_data* env = c.environment(k->level.environment);
    auto* gui = hud.root->get<game::InGameGUI>();
    if (!env || !gui) return;
    // The manager must exist before the helpers below run, as they write their handles and labels
    // into it. Each call adds another one, so call this once per built scene.
    auto& m = hud.root->add<game::contract_manager>();
    m.contract_no = k->contract;
    m.contract_count = static_cast<int>(c.contracts.contracts.size());
    // Both casts carry the number across unchanged, so the content enums and the contract_rules
    // enums must keep matching values; reordering one side alone would silently change the
    // objective or star rule.
    m.objective = static_cast<game::contract_rules::objective>(k->objective);
    m.star_rule = static_cast<game::contract_rules::star_rule>(k->star_rule);
    m.time_limit = k->time_limit;
    m.reward = k->reward;
    m.titles = k->title;
    m.level_show_text = hud.level_show_text;
    // A limit of zero or less means an untimed contract, which gets no clock.
    if (k->time_limit > 0) add_clock(w, hud, m);
    add_failure_notes(w, *gui, m);
    if (k->objective == contract_objective::named_target) add_named_target(w, *k, *env, m, starter);
    add_civilians(w, *k, *env, starter);
    if (k->objective == contract_objective::convoy) add_convoy(w, *k, hud, m, starter);
}

}  // namespace content
