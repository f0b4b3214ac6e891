#pragma once
// Every price the loaded scene shows a player, as CSV rows "kind,name,level,price": each rifle
// from its price label, each upgrade level of each rifle's tracks, each store offer. The
// campaign report sets them beside the coins a player earns (tools/report/campaign_economy.py).

#include <string>

namespace engine {
class world;
}

namespace app {

// The header row and one row a price, rifles first, then upgrades, then items; the same offer
// shown by two stores is listed once.
std::string price_list(const engine::world& w);

}  // namespace app
