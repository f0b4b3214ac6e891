#pragma once
// The menu's contracts: the CONTRACTS button on the main menu, the list of contracts and the
// briefing before one, with the named target's picture drawn in front of the menu camera.

#include "engine/core/handle.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace game {
class main_menu_1;
}

namespace content {

// `weapons` is the weapon selection a contract's START leads to.
void build_contract_panels(engine::world& w, engine::object& canvas, engine::object& cam, game::main_menu_1& menu,
                           engine::handle weapons);

}  // namespace content
