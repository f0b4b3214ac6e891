#pragma once
// Small helpers the menu behaviours share: the click sound, the stored balance and the prices
// read back from their labels.

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/handle.hpp"
#include "engine/core/world.hpp"
#include "engine/store/progress_store.hpp"

namespace game::menu_util {

// "Click" to the main camera, which plays the click sound.
void click(engine::world& w);
// A purchase: when the stored coins cover `price`, takes it and runs `give` (the item's own
// sets) as one write of the store, so a kill at any moment leaves both or neither. False, and
// nothing written, when the coins fall short or the price is below zero.
bool pay(engine::progress_store& store, int price, const std::function<void()>& give);
bool pay(engine::world& w, int price, const std::function<void()>& give);
// A price label's text as a whole number of coins; nothing (and a log line naming `what`) when
// it is not one.
std::optional<int> parse_price(std::string_view text, std::string_view what);
// The text of the label on `label` (its own text or its first child's), empty when it has none.
std::string_view label_text(const engine::handle& label);

}  // namespace game::menu_util
