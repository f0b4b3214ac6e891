#pragma once
// Small scene helpers the mission behaviours share: tagged lookups that skip missing objects,
// panel switching and decimal labels.

#include <string_view>

#include "engine/core/handle.hpp"
#include "engine/core/names.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/store/progress_store.hpp"
#include "engine/ui/text.hpp"

namespace game::mission_util {

// Shows or hides a panel that may be absent.
void set_active(const engine::handle& panel, bool on);
void set_label(const engine::ref<engine::text>& label, std::string_view value);
void set_label(const engine::ref<engine::text>& label, int value);
// The handle of the tagged object, empty when there is none.
engine::handle tagged(engine::world& w, engine::name_id tag);
// The behaviour T on the object with `tag`, or nullptr.
template <class T> T* find_tagged(engine::world& w, engine::name_id tag) {
    engine::object* o = w.find_with_tag(tag);
    return o ? o->get<T>() : nullptr;
}
// Adds `amount` to the player's stored coins; a balance that would pass the largest int stays
// at the largest int, with a log line.
void add_stored_coins(engine::world& w, int amount);
void add_stored_coins(engine::progress_store& store, int amount);
// A won mission's progress, written together or not at all: its coins, the next level's unlock
// (and the air strikes level nine pays) when `level_no` was the highest open one, and its stars.
void record_win(engine::progress_store& store, int level_no, int coins, int stars);

}  // namespace game::mission_util
