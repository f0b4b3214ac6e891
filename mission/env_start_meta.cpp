/*
 * Chooses the sky, ambient light and fog of a mission. start draws a random index, choose_sky
 * keeps it or replaces it with the level's fixed one, and apply writes the result to the world's
 * render settings. One index serves both skyboxes and ambient_color, so the two lists must be kept
 * in the same order. The fog_settings message later redraws the fog density alone.
 */
#include "mission/env_start_meta.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/render_settings.hpp"
#include "mission/GameManager.hpp"
#include "mission/array_start_pos.hpp"
#include "mission/mission_util.hpp"
#include "mission/vocabulary.hpp"

namespace game {

namespace {

// Gives null instead of reading out of range, so an index of -1 is handled like any missing entry.
template <class T> const T* entry(const std::vector<T>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? &v[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

const engine::message_table& env_start_meta::message_table_of() {
    static const engine::message_table table{
        engine::receive<&env_start_meta::fog_settings>("fog_settings"),
    };
    return table;
}

// The level number itself is the index into public_seq_array. With random_after_no at 10,
// random_after uses the fixed entry at level 4 and the drawn index at level 11. In public_seq an
// entry of -1, or none, means the drawn index.
int env_start_meta::choose_sky(int i) const {
    int level = GameManager::level_no;
    const int* fixed = entry(public_seq_array, level);
    switch (start_effects_type) {
    case start_effects::random:
        return i;
    case start_effects::random_after:
        return level <= random_after_no && fixed ? *fixed : i;
    case start_effects::public_seq:
        return fixed && *fixed != -1 ? *fixed : i;
    case start_effects::seq:
        break;
    }
    return -1;
}

void env_start_meta::start() {
    int first = w().rng().range(0, static_cast<int>(skyboxes.size()));
    if (start_effects_type == start_effects::seq) return;
    apply(choose_sky(first));
}

void env_start_meta::apply(int i) {
    auto& settings = engine::render_settings::of(w());
    const engine::color* ambient = entry(ambient_color, i);
    // The ambient list decides whether an index counts: without a colour nothing is changed,
    // whereas a missing skybox merely keeps the present sky.
    if (!ambient) {
        engine::log("env_start_meta: sky index " + std::to_string(i) + " has no ambient colour");
        return;
    }
    if (const auto* sky = entry(skyboxes, i); sky && *sky) settings.set_skybox(**sky);
    settings.ambient_light = *ambient;
    if (start_effects_type == start_effects::random_after)
        if (engine::directional_light* light = dir_light.get()) light->light_color = *ambient;
    if (fog_value != fog_checker::use_fog) return;
    settings.fog = true;
    settings.fog_color = *ambient;
    settings.fog_density = w().rng().range(fog_intial_value, fog_final_value);
    if (start_effects_type == start_effects::public_seq) return;
    const auto* data = mission_util::find_tagged<array_start_pos>(w(), tag::env);
    // The flag does not turn the fog off; it replaces the drawn density with fog_intial_value.
    // public_seq has returned before this and keeps its draw.
    if (data && data->should_not_fog) settings.fog_density = fog_intial_value;
}

void env_start_meta::fog_settings() {
    if (fog_value != fog_checker::use_fog) return;
    engine::render_settings::of(w()).fog_density = w().rng().range(fog_intial_value, fog_final_value);
}

}  // namespace game
