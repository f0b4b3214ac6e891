/*
 * Writes the price to the label once, at start; a later change of price does not reach the label
 * from here.
 */
#include "menus/purchase_meta.hpp"

#include "mission/mission_util.hpp"

namespace game {

void purchase_meta::start() { mission_util::set_label(text_label, price); }

}  // namespace game
