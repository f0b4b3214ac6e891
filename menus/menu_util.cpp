/*
 * Stateless helpers around the store, the camera and label texts. A purchase by label chains them:
 * label_text feeds parse_price, the caller compares the result with stored_coins, and store_coins
 * writes what is left.
 */
#include "menus/menu_util.hpp"

#include <charconv>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/text.hpp"
#include "mission/vocabulary.hpp"

namespace game::menu_util {

void click(engine::world& w) { w.send_to_tagged(tag::MainCamera, msg::Click); }

int stored_coins(engine::world& w) { return engine::store_of(w).get_int("total_coins", 0); }

void store_coins(engine::world& w, int coins) { engine::store_of(w).set_int("total_coins", coins); }

std::optional<int> parse_price(std::string_view text, std::string_view what) {
    int price = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), price);
    // from_chars stops at the first character it cannot use, so the end check refuses "12a" and
    // "1,000", which would otherwise pass as 12 and 1. "-5" parses and is refused by the sign
    // check.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty() || price < 0) {
        engine::log(std::string(what) + ": the price \"" + std::string(text) + "\" is not a whole number of coins; nothing is bought");
        return std::nullopt;
    }
    return price;
}

// The view does not own its characters: read it before the label's text changes or its object
// goes.
std::string_view label_text(const engine::handle& label) {
    engine::object* o = label.get();
    engine::text* t = o ? o->get_in_children<engine::text>(true) : nullptr;
    return t ? std::string_view(t->value) : std::string_view{};
}

}  // namespace game::menu_util
