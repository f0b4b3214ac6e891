/*
 * Sends the click, takes payments from the stored coins and reads prices from labels, with plain
 * return values that tell the caller whether to go on.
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

bool pay(engine::progress_store& store, int price, const std::function<void()>& give) {
    const int coins = store.get_int("total_coins", 0);
    // A price of 0 passes, even with no coins. With 30 coins, a price of 25 leaves 5 and a price
    // of 31 is refused.
    if (price < 0 || coins < price) return false;
    store.write_together([&] {
        store.set_int("total_coins", coins - price);
        give();
    });
    return true;
}

bool pay(engine::world& w, int price, const std::function<void()>& give) { return pay(engine::store_of(w), price, give); }

std::optional<int> parse_price(std::string_view text, std::string_view what) {
    int price = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), price);
    // from_chars stops at the first character it can't use, so the end is checked too: "250"
    // passes, "250 " and "+250" do not.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty() || price < 0) {
        engine::log(std::string(what) + ": the price \"" + std::string(text) + "\" is not a whole number of coins; nothing is bought");
        return std::nullopt;
    }
    return price;
}

std::string_view label_text(const engine::handle& label) {
    engine::object* o = label.get();
    engine::text* t = o ? o->get_in_children<engine::text>(true) : nullptr;
    // The view points into the text object, so use it before the label changes or goes.
    return t ? std::string_view(t->value) : std::string_view{};
}

}  // namespace game::menu_util
