/*
 * Gathers helpers that keep no state of their own: the caller holds health and frame counters, and
 * the kill total lives in GameManager. Arithmetic stays inside the int range, and find_behaviour
 * picks out one behaviour so that call can run an operation on it alone.
 */
#include "enemies/enemy_util.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/GameManager.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/vocabulary.hpp"

namespace game::enemy_util {

using namespace engine::literals;

// Converting a float outside the int range is undefined in C++, so NaN and both ends are dealt
// with before the cast. 7.9 gives 7 and -7.9 gives -7.
int whole_damage(float damage) {
    constexpr float top = 2147483520.0f;  // the largest float below 2^31
    if (std::isnan(damage)) return 0;
    if (damage >= top) return std::numeric_limits<int>::max();
    if (damage <= -top) return std::numeric_limits<int>::min();
    return static_cast<int>(damage);
}

// The subtraction is done in long long, where the difference of two ints fits. A negative loss
// raises health, hence the upper check.
int lose_health(int health, int loss) {
    long long h = static_cast<long long>(health) - loss;
    if (h < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (h > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(h);
}

void spawn_effect(engine::world& w, const engine::handle& effect, const engine::vec3& at) {
    if (engine::object* t = effect.get()) w.instantiate(*t, at, engine::quat::identity());
}

void show_health(engine::world& w, const engine::handle& display, int health) {
    w.send(display, msg::change_health, health);
}

void count_kill(engine::world& w) {
    // Raised before the HUD is looked up, so the kill counts even without one.
    ++GameManager::soldier_killed;
    engine::object* hud = w.find_with_tag(tag::ingamegui);
    if (InGameGUI* gui = hud ? hud->get<InGameGUI>() : nullptr)
        gui->update_soldier_killed();
    else
        engine::log("enemy killed: no InGameGUI on an \"ingamegui\" object");
}

bool fifth_frame(int& c) {
    if (++c <= 4) return false;
    c = 0;
    return true;
}

float flat_distance(const engine::vec3& a, const engine::vec3& b) {
    return engine::length(engine::vec3{a.x - b.x, 0, a.z - b.z});
}

engine::behaviour* find_behaviour(const engine::object& o, std::string_view type) {
    for (const auto& b : o.behaviours())
        if (b->type_name() == type) return b.get();
    return nullptr;
}

// Looks only at the first behaviour of the type: if that one is disabled the result is nullptr,
// even with an enabled one behind it.
engine::behaviour* active_behaviour(const engine::object& o, std::string_view type) {
    engine::behaviour* b = find_behaviour(o, type);
    return b && b->is_active_and_enabled() ? b : nullptr;
}

void call(engine::behaviour& b, engine::name_id op) {
    if (const engine::receiver_entry* e = b.messages().find(op))
        e->call(b, {});
    else
        engine::log(std::string(b.type_name()) + " has no operation \"" + std::string(engine::name_of(op)) + "\"");
}

}  // namespace game::enemy_util
