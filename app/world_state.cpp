/*
 * Reduces a world to one 64-bit hash, printed as hex digits. Each visited object feeds its name,
 * tag, position, active flag and component states into a single running value, so the order of the
 * visit counts as much as the data.
 */
#include "app/world_state.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "engine/core/world.hpp"
#include "enemies/enemy_controller.hpp"
#include "enemies/enemy_damage.hpp"
#include "mission/InGameGUI.hpp"
#include "rifle/Gun.hpp"
#include "survival/player_damage_controller.hpp"

namespace app {
namespace {

// FNV-1a, 64 bits: simple, fast, and the same on every machine.
class fingerprint {
public:
    void add(std::string_view text) {
        for (unsigned char c : text) byte(c);
        byte(0);  // "ab","c" differs from "a","bc"
    }
    // Takes the eight bytes lowest first by shifting, so the machine's own byte order has no
    // effect.
    void add(std::int64_t v) {
        for (int i = 0; i < 8; ++i) byte(static_cast<unsigned char>(static_cast<std::uint64_t>(v) >> (8 * i)));
    }
    // Rounds to the nearest whole: 1.2346 becomes 1235. The argument must be finite.
    void add_millimetres(float metres) { add(static_cast<std::int64_t>(std::llround(static_cast<double>(metres) * 1000.0))); }
    std::uint64_t value() const { return h_; }

private:
    void byte(unsigned char c) {
        h_ ^= c;
        h_ *= 1099511628211ull;
    }
    std::uint64_t h_ = 14695981039346656037ull;
};

// A component the object lacks adds nothing, not even a marker.
void add_states(fingerprint& f, const engine::object& o) {
    if (auto* s = o.get<game::enemy_controller>()) f.add(s->health_value);
    if (auto* s = o.get<game::enemy_damage>()) f.add(s->health_value);
    if (auto* p = o.get<game::player_damage_controller>()) f.add_millimetres(p->overall_damage);
    if (auto* g = o.get<game::Gun>()) {
        f.add(g->gunState);
        f.add(g->Clip);
        f.add(g->AmmoIn);
    }
    if (auto* hud = o.get<game::InGameGUI>()) f.add(hud->Mode);
}

}  // namespace

std::string world_state_hash(const engine::world& w) {
    fingerprint f;
    w.for_each_object([&](const engine::object& o) {
        f.add(o.name());
        f.add(o.tag());
        engine::vec3 p = o.position();
        // One bad coordinate resets all three, so the object hashes as if at the origin.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) p = {};  // llround would be undefined
        f.add_millimetres(p.x);
        f.add_millimetres(p.y);
        f.add_millimetres(p.z);
        f.add(o.active_in_hierarchy() ? 1 : 0);
        add_states(f, o);
    });
    // Sixteen digits and the closing null.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(f.value()));
    return hex;
}

}  // namespace app
