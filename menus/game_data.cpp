/*
 * Copies the chosen rifle's upgrade levels from the progress store into the fields. take_upgrades
 * finds the rifle number first, since every level key is built from it. The fields don't follow
 * the store, so a later rifle change or purchase shows in them only after another take_upgrades.
 */
#include "menus/game_data.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/singleton.hpp"
#include "engine/store/store_service.hpp"

namespace game {

int game_data::ist_weapon_no() const {
    engine::progress_store& store = engine::store_of(w());
    if (!store.has(weapon_key)) store.set_int(weapon_key, first_weapon);
    int weapon = store.get_int(weapon_key);
    if (weapon >= first_weapon && weapon <= weapon_count) return weapon;
    engine::log("game_data: the stored rifle " + std::to_string(weapon) + " is none of the rifles; rifle 1 is taken");
    return first_weapon;
}

void game_data::set_ist_weapon_no(int weapon_no) const {
    engine::store_of(w()).set_int(weapon_key, weapon_no);
}

namespace {

// An absent key returns `first` and writes nothing, so an unbought clip size gives 3, while a
// stored 0 gives 1 and is overwritten. There is no upper limit here.
int stored_level(engine::progress_store& store, const std::string& key, int first) {
    if (!store.has(key)) return first;
    const int level = store.get_int(key, first);
    if (level >= 1) return level;
    engine::log("game_data: the stored \"" + key + "\" is " + std::to_string(level) + "; the rifle takes level 1");
    store.set_int(key, 1);
    return 1;
}

}  // namespace

void game_data::take_upgrades() {
    engine::progress_store& store = engine::store_of(w());
    const int weapon = ist_weapon_no();
    ist_clip_size = stored_level(store, clip_size_key(weapon), first_clip_size);
    const std::string prefix = "weapon_" + std::to_string(weapon);
    ist_damage = stored_level(store, prefix + "_damage", 1);
    zoom = stored_level(store, prefix + "_zoom", 1);
}

game_data& game_data::Instance() { return engine::singleton<game_data>::instance(); }

}  // namespace game
