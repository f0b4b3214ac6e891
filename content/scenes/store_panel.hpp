#pragma once
// The item store and the coin-pack panel over it, the same in both scenes: in the menus the step
// before the mission, in the mission opened by the HUD.

#include "engine/core/handle.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"

namespace game {
class store_selection;
}

namespace content {

struct store_pieces {
    engine::handle store;      // "store_panel"
    engine::handle nec_panel;  // "nec_panel"
    game::store_selection* selection = nullptr;
};

// `back` is where the store's back button leads in the menus (empty in the mission); the
// coin-pack panel's ok shows `adv_panel` when `main_menu_panel` is on the screen.
store_pieces build_item_store(engine::world& w, engine::object& canvas, engine::handle back,
                              engine::handle main_menu_panel = {}, engine::handle adv_panel = {});

// The header strip's height, and the coin balance in its place on the right of a strip: the
// menus' header, and the strip the store and coin packs carry in the mission.
inline constexpr float header_height = 70;
engine::text& coin_balance(engine::world& w, engine::object& strip);

}  // namespace content
