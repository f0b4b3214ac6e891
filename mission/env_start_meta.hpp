#pragma once
// The mission's sky, ambient light and fog: on the first frame it picks a sky (at random, from a
// per-level sequence, or left as the scene has it) with its matching ambient colour and a fog
// density from a range.

#include <optional>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/messages/message.hpp"
#include "engine/render/directional_light.hpp"
#include "engine/render/material.hpp"

namespace game {

enum class start_effects { random = 0, random_after = 1, public_seq = 2, seq = 3 };
enum class fog_checker { use_fog = 0, no_fog = 1 };

class env_start_meta : public engine::behaviour_of<env_start_meta> {
public:
    static constexpr const char* type_name = "env_start_meta";

    std::vector<std::optional<engine::material>> skyboxes;
    std::vector<engine::color> ambient_color;  // same indexing as skyboxes
    std::vector<int> public_seq_array;         // sky index by level; -1: none fixed
    int random_after_no = 0;                   // last level of the fixed sequence in random_after
    start_effects start_effects_type = start_effects::random;
    float fog_intial_value = 0.002f;
    float fog_final_value = 0.003f;
    fog_checker fog_value = fog_checker::use_fog;
    engine::ref<engine::directional_light> dir_light;

    void start() override;
    void fog_settings();

    // The sky index the mode picks for this level, given the first random draw; -1 for seq.
    int choose_sky(int random_index) const;

    static const engine::message_table& message_table_of();

private:
    void apply(int i);
};

}  // namespace game
