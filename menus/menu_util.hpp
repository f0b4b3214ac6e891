#pragma once
// Small helpers the menu behaviours share: the click sound, the stored balance and the prices
// read back from their labels.

#include <optional>
#include <string_view>

#include "engine/core/handle.hpp"
#include "engine/core/world.hpp"

namespace game::menu_util {

// "Click" to the main camera, which plays the click sound.
void click(engine::world& w);
// The stored "total_coins" as a purchase reads it.
int stored_coins(engine::world& w);
void store_coins(engine::world& w, int coins);
// A price label's text as a whole number of coins; nothing (and a log line naming `what`) when
// it is not one.
std::optional<int> parse_price(std::string_view text, std::string_view what);
// The text of the label on `label` (its own text or its first child's), empty when it has none.
std::string_view label_text(const engine::handle& label);

}  // namespace game::menu_util
