/*
 * Builds a CSV price list by reading the components and labels of the objects in a world. A first
 * pass gathers rifles and store items, a second the upgrades, and the rows are then written in
 * that order under one header. Rows gather in sets, so identical ones appear once and the order in
 * which objects are visited doesn't decide the order of rows.
 */
#include "app/price_list.hpp"

#include <map>
#include <set>
#include <string_view>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "menus/guns.hpp"
#include "menus/inventory.hpp"
#include "menus/purchase_meta.hpp"

namespace app {
namespace {

// The text of the label named `child` below `o`, or "" without one.
std::string label_below(const engine::object* o, std::string_view child) {
    const engine::object* c = o ? o->find_child(child) : nullptr;
    const auto* t = c ? c->get<engine::text>() : nullptr;
    return t ? t->get() : std::string{};
}

// An offer's row object, "air_strikes_offer", named as a player reads it: "air strikes".
std::string offer_name(const engine::object* row) {
    std::string name = row ? row->name() : std::string{};
    // The suffix goes before the underscores become spaces, as it would no longer match
    // afterwards.
    if (std::string_view suffix = "_offer"; name.ends_with(suffix)) name.resize(name.size() - suffix.size());
    for (char& ch : name)
        if (ch == '_') ch = ' ';
    return name;
}

// A name as one CSV field: commas would split it.
std::string field(std::string s) {
    for (char& ch : s)
        if (ch == ',' || ch == '\n') ch = ' ';
    return s;
}

// Rifle and upgrade rows start with a rifle number and a tab, used for sorting and cut off on
// output; item rows have no such key.
struct price_rows {
    std::map<int, std::string> rifle_names;  // by rifle number
    std::set<std::string> rifles, upgrades, items;
};

void collect(const engine::object& o, price_rows& rows) {
    for (const auto* gun : o.get_all<game::guns>()) {
        std::string name = field(label_below(&o, "name"));
        rows.rifle_names[gun->this_weapon_no] = name;
        // The level field stays empty for a rifle, as in "rifle,NAME,,PRICE". The price is the
        // text of a label under the locked object, and is empty when that object or label is
        // absent.
        rows.rifles.insert(std::to_string(gun->this_weapon_no) + "\t" + "rifle," + name + ",," +
                           label_below(gun->locked_obj.get(), "price"));
    }
    for (const auto* item : o.get_all<game::purchase_meta>())
        rows.items.insert("item," + field(offer_name(o.parent())) + "," +
                          std::to_string(item->number_of_items) + "," + std::to_string(item->price));
}

// Needs the rifle names from a finished first pass, since a track may be visited before its rifle.
// Levels run from just above the initial value to the final one, and only where a price exists:
// initial 2, final 5 and five prices (indexes 0 to 4) give rows for levels 3 and 4.
void collect_upgrades(const engine::world& w, price_rows& rows) {
    w.for_each_object([&](const engine::object& o) {
        for (const auto* track : o.get_all<game::inventory>())
            for (int level = track->initial_value + 1; level <= track->final_value; ++level)
                if (level < static_cast<int>(track->upgrade_prices.size()))
                    rows.upgrades.insert(std::to_string(track->weapon_number) + "\t" + "upgrade," +
                                         rows.rifle_names[track->weapon_number] + " " + field(track->inventory_name) +
                                         "," + std::to_string(level) + "," +
                                         std::to_string(track->upgrade_prices[static_cast<std::size_t>(level)]));
    });
}

// Rows keyed "rifle number<TAB>row" come out in rifle order, without the key.
void append(std::string& out, const std::set<std::string>& keyed) {
    // The first tab is the one that ends the key, so the cut leaves the row itself whole.
    for (const std::string& row : keyed) out += row.substr(row.find('\t') + 1) + "\n";
}

}  // namespace

std::string price_list(const engine::world& w) {
    price_rows rows;
    w.for_each_object([&](const engine::object& o) { collect(o, rows); });
    collect_upgrades(w, rows);
    std::string out = "kind,name,level,price\n";
    append(out, rows.rifles);
    append(out, rows.upgrades);
    for (const std::string& row : rows.items) out += row + "\n";
    return out;
}

}  // namespace app
