/*
 * Checks one contract against content that is already loaded, and tells why a contract cannot be
 * played. The checker tests the contract's own fields first, then its level with the campaign's
 * level check, and last what the objective needs from the environment. Findings are appended to
 * the caller's list, and a check stops early only where the next test would have nothing to work
 * on. contract_load_failures first rules out missing tables, entries and environments, then runs
 * the same checker.
 */
#include "content/contract_check.hpp"

#include "content/json_fields.hpp"
#include "content/walkable_ground.hpp"

namespace content {
namespace {

class contract_checker {
public:
    // Only the entry text, such as "contract 7", is owned. The rest are references, so the
    // arguments must outlive the checker; check_contract uses it as a temporary within one
    // statement.
    contract_checker(const contract_entry& k, const content_set& c, const std::string& file,
                     std::vector<std::string>& faults)
        : k_(k), c_(c), file_(file), entry_("contract " + std::to_string(k.contract)), faults_(faults) {}

    void run() {
        if (k_.level.level < 1 || k_.level.level > level_count)
            fault("rules_level", "expected a campaign level, 1 to " + std::to_string(level_count) + ", is " +
                                     std::to_string(k_.level.level));
        if (k_.reward < 0) fault("reward", "cannot be negative");
        // The clock and star rules are tested separately, so a race with a limit of 0 that also
        // uses time_left stars gets two faults.
        if (k_.objective == contract_objective::against_the_clock && k_.time_limit <= 0)
            fault("time_limit", "a race against the clock needs a time limit above 0");
        if (k_.star_rule == contract_star_rule::time_left && k_.time_limit <= 0)
            fault("star_rule", "\"time_left\" needs a time limit");
        const environment_data* env = c_.environment(k_.level.environment);
        // This runs even when env is null, so the level's own faults are reported before the
        // return below. Passing entry_ makes them name the contract instead of a campaign level.
        check_level_as(k_.level, env, c_.skies, c_.enemy_templates, file_, entry_, faults_);
        if (!env) return;
        walkable_ground ground(*env);
        if (k_.objective == contract_objective::named_target) check_target(*env, ground);
        // Civilians are checked for every objective, since any contract may have some; the target
        // and the convoy matter only to their own objectives.
        check_civilians(*env);
        if (k_.objective == contract_objective::convoy) check_convoy(ground);
    }

private:
    void fault(std::string_view field, std::string_view what) { faults_.push_back(fault_text(file_, entry_, field, what)); }

    void check_target(const environment_data& env, const walkable_ground& ground) {
        const contract_target& t = k_.target;
        // The index is tested before it is used below. With 5 spawn points, 0 to 4 pass, while -1
        // and 5 give a fault and end the check.
        if (t.spawn < 0 || t.spawn >= static_cast<int>(env.array_enemy_pos.size())) {
            fault("target", "spawn " + std::to_string(t.spawn) + " out of range (environment \"" + env.name + "\" has " +
                                std::to_string(env.array_enemy_pos.size()) + " spawn points)");
            return;
        }
        // Writing the range as a negated condition also rejects NaN, for which both comparisons
        // are false.
        if (!(t.run_speed > 0 && t.run_speed <= speed_limit))
            fault("target", "run_speed must be above 0 and at most " + number_text(speed_limit));
        const engine::vec3& from = env.array_enemy_pos[static_cast<std::size_t>(t.spawn)];
        // Reach and distance are not worth reporting for a point where nobody can stand, hence the
        // return.
        if (!ground.walkable(t.escape)) {
            fault("target", "escape " + describe(t.escape) + " is not on open walkable ground");
            return;
        }
        // Points on different islands have no walkable way between them. There is no return here,
        // so a wrong distance is reported as well.
        if (ground.island_of(t.escape) != ground.island_of(from))
            fault("target", "escape " + describe(t.escape) + " cannot be reached from his spawn point");
        // Both limits are allowed: 15 and 120 pass, 14.9 does not. This is the distance between
        // the two points, not the length of the path he runs.
        float d = engine::distance(t.escape, from);
        if (d < escape_min_distance || d > escape_max_distance)
            fault("target", "escape " + describe(t.escape) + " lies " + number_text(d) + " from his spawn point; expected " +
                                number_text(escape_min_distance) + " to " + number_text(escape_max_distance));
    }

    void check_civilians(const environment_data& env) {
        const contract_civilians& p = k_.civilians;
        // A count of 0 is a fault only when civilians are the objective; a count of -1 then gives
        // two faults, this one and the next.
        if (k_.objective == contract_objective::civilians && p.count < 1)
            fault("civilians", "count: a contract among civilians needs at least 1");
        if (p.count < 0 || p.count > most_civilians)
            fault("civilians", "count must be 0 to " + std::to_string(most_civilians));
        // Walking between positions takes two of them. This and the speed test are skipped at
        // count 0, so a contract without civilians may leave the speed unset.
        if (p.count > 0 && env.wandering_positions.size() < 2)
            fault("civilians", "civilians walk between wandering positions; environment \"" + env.name + "\" has " +
                                   std::to_string(env.wandering_positions.size()));
        if (p.count > 0 && !(p.walk_speed > 0 && p.walk_speed <= speed_limit))
            fault("civilians", "walk_speed must be above 0 and at most " + number_text(speed_limit));
    }

    void check_convoy(const walkable_ground& ground) {
        const contract_convoy& v = k_.convoy;
        // A short route does not end the check, so the vehicles, speed and health are still
        // tested.
        if (v.route.size() < 2) fault("convoy", "route needs at least 2 points");
        // Route points go through on_ground, while a target's escape point has to pass walkable.
        for (std::size_t i = 0; i < v.route.size(); ++i)
            if (!ground.on_ground(v.route[i]))
                fault("convoy", "route[" + std::to_string(i) + "] " + describe(v.route[i]) + " is not on walkable ground");
        // Every point is compared with the first, not with its neighbour. If route[0] alone lies
        // apart in a route of 4, the other 3 are reported.
        if (!v.route.empty())
            for (std::size_t i = 1; i < v.route.size(); ++i)
                if (ground.island_of(v.route[i]) != ground.island_of(v.route[0]))
                    fault("convoy", "route[" + std::to_string(i) + "] cannot be reached from route[0]");
        if (v.vehicles < 1 || v.vehicles > most_convoy_vehicles)
            fault("convoy", "vehicles must be 1 to " + std::to_string(most_convoy_vehicles));
        if (!(v.speed > 0 && v.speed <= speed_limit))
            fault("convoy", "speed must be above 0 and at most " + number_text(speed_limit));
        if (!(v.health > 0 && v.health <= 100000)) fault("convoy", "health must be above 0 and at most 100000");
    }

    const contract_entry& k_;
    const content_set& c_;
    const std::string& file_;
    std::string entry_;
    std::vector<std::string>& faults_;
};

}  // namespace

void check_contract(const contract_entry& contract, const content_set& c, const std::string& shown_name,
                    std::vector<std::string>& faults) {
    contract_checker(contract, c, shown_name, faults).run();
}

// The tests go from the widest cause to the narrowest, and the first that applies is returned
// alone.
std::vector<std::string> contract_load_failures(const content_set& c, int number) {
    if (!c.shared_failures.empty()) return c.shared_failures;
    const contract_entry* k = c.contracts.find(number);
    if (!k) return {fault_text(c.contracts_file, "contract " + std::to_string(number), "", "missing")};
    // Looked up before the environment itself, so that a file that failed to load shows its own
    // faults and not "unknown environment".
    if (auto it = c.unusable_environments.find(k->level.environment); it != c.unusable_environments.end())
        return it->second;
    if (!c.environment(k->level.environment))
        return {fault_text(c.contracts_file, "contract " + std::to_string(number), "environment",
                           "unknown environment \"" + k->level.environment + "\"")};
    // Stricter than level_load_failures: the whole check runs again into a fresh list, so even a
    // negative reward keeps the contract from being played.
    std::vector<std::string> faults;
    check_contract(*k, c, c.contracts_file, faults);
    return faults;
}

}  // namespace content
