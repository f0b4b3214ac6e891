/*
 * Adds up hits in overall_damage and sends the HUD each new total through show_damage. make_damage
 * is the gate: an accepted hit shuts it by clearing can_damage, and the delayed healed call opens
 * it again and resets the overlay. kill_the_player ends at the same gate, with a hit heavy enough
 * to pass. start comes first, since it sets the armour, the grace period and the HUD handle the
 * rest relies on.
 */
#include "survival/player_damage_controller.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/image.hpp"
#include "mission/GameManager.hpp"
#include "mission/array_start_pos.hpp"
#include "mission/vocabulary.hpp"

namespace game {

using namespace engine::literals;

namespace {
constexpr const char* armour_key = "armour_selected";
constexpr int no_armour = -1;

// Damage as the HUD takes it: truncated toward zero, held to the int range.
int whole(float damage) {
    // The largest float below 2^31. The int maximum itself would round up to 2^31 as a float, and
    // converting that to int is undefined.
    constexpr float top = 2147483520.0f;
    // NaN has to be caught here, as clamp's comparisons are all false for it and would let it
    // through to the cast.
    if (std::isnan(damage)) return 0;
    return static_cast<int>(std::clamp(damage, -top, top));
}
}  // namespace

const engine::message_table& player_damage_controller::message_table_of() {
    static const engine::message_table table{
        engine::receive<&player_damage_controller::make_damage>(msg::make_damage),
        engine::receive<&player_damage_controller::kill_the_player>(msg::kill_the_player),
        engine::receive<&player_damage_controller::use_medic_kit>(msg::use_medic_kit),
        engine::receive<&player_damage_controller::show_damage>("show_damage"),
        engine::receive<&player_damage_controller::healed>("healed"),
    };
    return table;
}

float player_damage_controller::grace_period(int level) {
    // The upper bound acts only on negative levels, since level 0 already gives 1.2.
    return std::clamp(1.2f - 0.05f * static_cast<float>(level), 0.3f, 1.2f);
}

void player_damage_controller::start() {
    apply_armour();
    can_damage = true;
    if (engine::image* overlay = damage_shower_texture.get()) {
        overlay->set_enabled(false);
        // Alpha is not kept: reset_overlay always restores it as 1, which undoes the fade.
        r = overlay->tint.r;
        g = overlay->tint.g;
        b = overlay->tint.b;
    }
    engine::object* gui = w().find_with_tag(tag::ingamegui);
    gui_obj = gui ? gui->self() : engine::handle{};
    level_no = GameManager::current_level();
    healed_time = grace_period(level_no);
    show_damage();
}

// Armour bought for this mission is used up now, even if the mission is restarted at once.
void player_damage_controller::apply_armour() {
    engine::progress_store& store = engine::store_of(w());
    int a = store.get_int(armour_key, no_armour);
    if (a < 0) {  // none (a corrupt negative index counts as none too)
        overall_damage = 0;
        return;
    }
    // Index 2 starts the total at -140, so it takes 240 points of damage to reach 100.
    overall_damage = -armour_points(a);
    std::string stock = "shield_" + std::to_string(a);
    // Held at 0, so a selection without stock cannot leave a negative count in the store.
    store.set_int(stock, std::max(store.get_int(stock) - 1, 0));
    store.set_int(armour_key, no_armour);
}

void player_damage_controller::show_damage() {
    if (engine::object* gui = gui_obj.get()) gui->send(msg::health_changes, whole(overall_damage));
}

void player_damage_controller::make_damage(float current_damage) {
    // A heavy hit first drops the pending healed call. Otherwise, with a grace period of 1.15 s
    // and a hit of 20 landing 1 s after the last one, the old call would end the new period after
    // 0.15 s. The reset also restarts the fade from full alpha.
    if (current_damage >= heavy_hit) {
        cancel_invoke("healed"_n);
        can_damage = true;
        reset_overlay();
    }
    if (!can_damage || is_player_dead) return;
    can_damage = false;
    overall_damage += current_damage;
    if (overall_damage >= lethal_damage) {
        is_player_dead = true;
        w().send_to_tagged(tag::ingamegui, msg::player_dead);
        w().send_to_tagged(tag::MainCamera, msg::play_player_killed_sound, {}, true);
    }
    if (engine::image* overlay = damage_shower_texture.get()) overlay->set_enabled(true);
    show_damage();
    invoke("healed"_n, healed_time);
}

void player_damage_controller::healed() {
    can_damage = true;
    reset_overlay();
}

void player_damage_controller::reset_overlay() {
    engine::image* overlay = damage_shower_texture.get();
    if (!overlay) return;
    overlay->set_enabled(false);
    overlay->tint = {r, g, b, 1};
}

void player_damage_controller::update() { fade_overlay(); }

// The fade is per frame: the alpha loses 5 % of its value each frame.
void player_damage_controller::fade_overlay() {
    engine::image* overlay = damage_shower_texture.get();
    if (!overlay) return;
    // When time is almost stopped the overlay is hidden at once instead of fading over the frames
    // that still run.
    if (w().time().time_scale() < frozen_time_scale && overlay->tint.a > 0) overlay->tint = {r, g, b, 0};
    // From 1 the alpha goes to 0.95, then 0.9025, and so on without a fixed end; healed is what
    // switches the overlay off.
    if (!can_damage && !is_player_dead) overlay->tint.a += (0 - overlay->tint.a) * overlay_fade;
}

void player_damage_controller::use_medic_kit() {
    overall_damage = 0;
    show_damage();
}

void player_damage_controller::kill_the_player() {
    if (engine::object* s = scraths.get()) s->set_active(true);
    if (engine::object* p = ingame_panel.get()) p->set_active(false);
    start_routine(active_ragdol_player());
}

engine::routine player_damage_controller::active_ragdol_player() {
    co_await engine::wait_seconds{body_delay};
    // Looked up after the wait, so the objects are those that exist when the body is due to fall.
    const engine::object* body = ragdol_player.get();
    const engine::object* env = w().find_with_tag(tag::env);
    const array_start_pos* places = env ? env->get<array_start_pos>() : nullptr;
    const engine::object* start = places ? places->player_start_pos.get() : nullptr;
    // A missing template or start point costs only the falling body; the second wait and the
    // lethal hit still follow.
    if (body && start) w().instantiate(*body, start->position(), owner().rotation());
    else engine::log(body ? "player_damage_controller: no player start point for the falling body"
                          : "player_damage_controller: no falling-body template");
    co_await engine::wait_seconds{death_delay};
    // Sent 0.25 + 1.2 = 1.45 s after the scene began. It passes the grace period as a heavy hit,
    // and is lethal through armour up to index 40: -900 + 1000 = 100.
    make_damage(scripted_death_damage);
}

}  // namespace game
