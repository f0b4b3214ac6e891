#pragma once
// The contracts: missions of their own beside the campaign, two in each environment, played one
// after another. Each is a level entry (where it is played and what the spawner sends, read as
// levels.json reads a level) with an objective, a reward, the rule of its stars and its
// briefing in every language. Read from contracts.json.

#include <filesystem>
#include <string>
#include <vector>

#include "content/level_table.hpp"

namespace content {

enum class contract_objective { named_target, civilians, convoy, against_the_clock };
inline constexpr const char* contract_objective_names[] = {"named_target", "civilians", "convoy", "against_the_clock"};

// What earns the second and third star of a won contract.
enum class contract_star_rule { time_left, no_misses, health_left, convoy_health };
inline constexpr const char* contract_star_rule_names[] = {"time_left", "no_misses", "health_left", "convoy_health"};

inline constexpr int min_contracts = 16;

// The soldier to take out: made from a soldier template on a spawn point, he runs to his
// escape point once alarmed or at the mission's first shot.
struct contract_target {
    int spawn = 0;                  // index into the environment's array_enemy_pos
    engine::vec3 escape{};          // where he gets away, on the environment's ground
    float run_speed = 3.5f;
};

struct contract_civilians {
    int count = 0;                  // walkers among the soldiers, on the wandering positions
    float walk_speed = 1.2f;
};

struct contract_convoy {
    std::vector<engine::vec3> route;  // from where it enters to where it leaves the level
    int vehicles = 3;
    float speed = 4.0f;
    float health = 100;
};

struct contract_entry {
    int contract = 0;               // 1, 2, ... in the order they unlock
    contract_objective objective = contract_objective::against_the_clock;
    level_entry level;              // `level` holds rules_level: the campaign level whose damage rules apply
    std::vector<std::string> title;     // by language
    std::vector<std::string> briefing;  // by language: the objective in a line or two
    int reward = 0;                 // coins for the win
    contract_star_rule star_rule = contract_star_rule::time_left;
    float time_limit = 0;           // seconds; 0: no clock
    contract_target target;         // named_target
    contract_civilians civilians;   // civilians (any contract may have some)
    contract_convoy convoy;         // convoy
};

struct contract_table {
    std::vector<contract_entry> contracts;  // contracts[0] is contract 1

    const contract_entry* find(int contract) const;
};

// Reads contracts.json; texts are read for `languages` (captions.json's). Faults name
// `shown_name`, the contract and the field.
contract_table load_contract_table(const std::filesystem::path& path, const std::string& shown_name,
                                   const std::vector<std::string>& languages, std::vector<std::string>& faults);

}  // namespace content
