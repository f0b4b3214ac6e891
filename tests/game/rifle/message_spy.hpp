/*
 * Turns a fixed list of message names into a table of receivers, so that a listed message reaching
 * the component ends as an entry in its log. Tests then query the log by name, for a count or for
 * the arguments in order of arrival. A name absent from the list has no receiver here, so its
 * count stays 0.
 */
#pragma once
// A behaviour that answers every message the rifle sends and records what it received.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/messages/message.hpp"

namespace rifle_test {

class message_spy : public engine::behaviour_of<message_spy> {
public:
    static constexpr const char* type_name = "message_spy";

    struct received {
        std::string name;
        engine::message_arg arg;
    };
    std::vector<received> log;

    // The size must match the list: with fewer names, the leftover slots would be empty strings
    // and get receivers too.
    static constexpr std::array<std::string_view, 15> names{
        "damage_is", "make_damage", "start_shooting", "change_music", "play_dont_waste_bulet", "play_head_shot",
        "golden_shot_stop_navmesh_agent", "set_final_target", "set_final_gb", "explode_barrel", "set_bullet_active",
        "Shoot", "Zoom", "explode", "damage"};

    int count(std::string_view name) const {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const received& r) { return r.name == name; }));
    }
    std::vector<engine::message_arg> args(std::string_view name) const {
        std::vector<engine::message_arg> out;
        for (const auto& r : log)
            if (r.name == name) out.push_back(r.arg);
        return out;
    }

    static const engine::message_table& message_table_of() {
        static const engine::message_table t = make_table(std::make_index_sequence<names.size()>{});
        return t;
    }

private:
    // A plain function pointer cannot carry the name, so the index is compiled in: record<0> logs
    // "damage_is", record<1> "make_damage".
    template <std::size_t I> static void record(engine::behaviour& b, const engine::message_arg& a) {
        static_cast<message_spy&>(b).log.push_back({std::string(names[I]), a});
    }
    template <std::size_t... I> static engine::message_table make_table(std::index_sequence<I...>) {
        return engine::message_table{engine::receiver_entry{engine::intern(names[I]), engine::arg_kind::none, &record<I>}...};
    }
};

}  // namespace rifle_test
