/*
 * Builds the contracts part of the main menu: a grid of numbered slots, a briefing card and a
 * turning figure shown beside it. One contract_list component ties them together; the builders
 * fill its entries, handles and label pointers, and the buttons send it their presses by message
 * name. The list, the briefing and the figure all start hidden. The camera must already be in
 * place and the menu's panel handles set, because both are read once during the build.
 */
#include "content/scenes/contract_panels.hpp"
#include "content/scenes/menu_scene.hpp"

#include <string>

#include "content/scenes/scene_content.hpp"
#include "content/scenes/scene_kit.hpp"
#include "content/templates/templates.hpp"
#include "contracts/contract_list.hpp"
#include "engine/render/primitives.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "menus/main_menu_1.hpp"
#include "mission/level_stars.hpp"
#include "presentation/rotator.hpp"

namespace content {

namespace {

using engine::object;
using engine::vec2;
using namespace kit;

const engine::color shade{0.02f, 0.04f, 0.03f, 0.55f};
const engine::color card{0.05f, 0.07f, 0.06f, 0.85f};
const engine::color open_look{0.25f, 0.5f, 0.22f, 0.92f};
const engine::color locked_look{0.22f, 0.22f, 0.24f, 0.96f};
const engine::color star_gold{1.0f, 0.82f, 0.2f, 1};
const vec2 small_button{180, 60};
constexpr int columns = 8;

// One contract's place in the list: its button when open, a grey face when locked.
void add_contract_slot(engine::world& w, object& list, game::contract_list& l, int number) {
    // Numbers start at 1 and fill rows of eight, centred on x 0. Contract 10 gives column 1, row
    // 1, so x is (1 - 3.5) * 140 = -350 and y is 80 - 150 = -70.
    int col = (number - 1) % columns, row = (number - 1) / columns;
    vec2 at{(col - (columns - 1) * 0.5f) * 140.0f, 80.0f - row * 150.0f};
    const vec2 size{120, 120};
    object& slot = rect(w, list, "contract_" + std::to_string(number) + "_slot", centre, at, size);
    auto& b = kit::button(w, slot, "contract_" + std::to_string(number), centre, {}, size, std::to_string(number));
    b.bind(l.self(), "contract_pressed", number);
    b.owner().get<engine::image>()->tint = open_look;
    // Lifts the number by 14 to make room for the stars below. The locked face's caption uses the
    // same offset, so the number keeps its height in either state.
    if (object* caption = b.owner().find_child("Text"))
        if (auto* r = caption->get<engine::rect_transform>()) r->anchored_position = {0, 14};
    auto& stars = label(w, b.owner(), "stars", centre, {0, -30}, {110, 30}, game::level_stars::glyphs(0), 24);
    stars.tint = star_gold;
    object& locked = picture(w, slot, "contract_" + std::to_string(number) + "_locked", centre, {}, size, locked_look);
    label(w, locked, "caption", centre, {0, 14}, size, std::to_string(number), 36);
    label(w, locked, "lock", centre, {0, -30}, {size.x, 30}, "LOCKED", 20);
    // The entry gets a handle to both faces, as nothing here decides which one shows. The stars
    // label is kept as a plain pointer, so it must live as long as the entry is used.
    game::contract_list::entry& e = l.contracts[static_cast<std::size_t>(number - 1)];
    e.open_slot = b.owner().self();
    e.locked_slot = locked.self();
    e.stars_label = &stars;
}

// The officer, turning slowly in front of the menu camera on a dark board, left of the card.
object& build_target_picture(engine::world& w, const object& cam) {
    object& picture_root = w.create("contract_target_picture");
    object& stand = w.create("stand", &picture_root);
    // The offset is in the camera's frame: 2.55 to the left, 1.05 down, 4.2 ahead. It is worked
    // out once, so the figure does not follow a camera that moves later.
    stand.set_position(cam.position() + cam.rotation() * engine::vec3{-2.55f, -1.05f, 4.2f});
    stand.set_rotation(cam.rotation() * engine::euler({0, 160, 0}));
    stand.add<game::rotator>().degrees_per_second = 20.0f;
    build_officer_figure(w.create("officer", &stand));
    object& board = w.create("board", &picture_root);
    board.set_position(cam.position() + cam.rotation() * engine::vec3{-2.8f, -0.15f, 4.8f});
    board.set_rotation(cam.rotation());
    engine::add_primitive(board, engine::primitive::box, {}, {2.2f, 2.9f, 0.05f}, {0.12f, 0.15f, 0.12f, 1});
    show_as_exhibit(picture_root);
    picture_root.set_active(false);
    return picture_root;
}

void build_briefing(engine::world& w, object& canvas, game::contract_list& l) {
    object& p = panel(w, canvas, "contract_briefing_panel");
    // Shifted right by 230, the 700 wide card spans x -120 to 580 and leaves the left side free
    // for the figure.
    object& c = rect(w, p, "card", centre, {230, -10}, {700, 520});
    c.add<engine::image>().tint = card;
    l.briefing_title = &label(w, c, "title", top, {0, -50}, {660, 60}, "", 40);
    l.briefing_text = &label(w, c, "objective", top, {0, -150}, {640, 120}, "", 28);
    label(w, c, "reward_caption", centre, {-120, -20}, {220, 50}, "REWARD", 30);
    l.briefing_reward = &label(w, c, "reward", centre, {100, -20}, {200, 50}, "0", 34);
    label(w, c, "best_caption", centre, {-120, -80}, {220, 50}, "BEST", 30);
    auto& stars = label(w, c, "best", centre, {100, -80}, {200, 50}, game::level_stars::glyphs(0), 34);
    stars.tint = star_gold;
    l.briefing_stars = &stars;
    kit::button(w, c, "start_btn", bottom, {0, 50}, {300, 80}, "START", l.self(), "start_contract");
    kit::button(w, p, "back_btn", bottom_left, {30, 30}, small_button, "BACK", l.self(), "back_of_briefing");
    p.set_active(false);
    l.briefing_panel = p.self();
}

}  // namespace

void build_contract_panels(engine::world& w, object& canvas, object& cam, game::main_menu_1& menu, engine::handle weapons) {
    object& list = panel(w, canvas, "contracts_panel", shade);
    // The component sits on an object of its own, so hiding the list panel does not switch off the
    // receiver of the button messages.
    auto& l = w.create("contracts_menu").add<game::contract_list>();
    l.list_panel = list.self();
    l.main_menu_panel = menu.main_menu_panel;
    l.adv_panel = menu.adv_panel;
    l.weapon_panel = weapons;
    label(w, list, "title", top, {0, -100}, {700, 70}, "CONTRACTS", 48);
    const contract_table& table = scene_content().contracts;
    // Sized before the loop because entries are reached by contract number less one, not by table
    // order. The numbers must therefore be unique and run from 1 to the table's size.
    l.contracts.resize(table.contracts.size());
    for (const contract_entry& k : table.contracts) {
        game::contract_list::entry& e = l.contracts[static_cast<std::size_t>(k.contract - 1)];
        e.title = k.title;
        e.briefing = k.briefing;
        e.reward = k.reward;
        e.named_target = k.objective == contract_objective::named_target;
        add_contract_slot(w, list, l, k.contract);
    }
    kit::button(w, list, "back_btn", bottom_left, {30, 30}, small_button, "BACK", l.self(), "back_of_contracts");
    build_briefing(w, canvas, l);
    l.target_picture = build_target_picture(w, cam).self();
    list.set_active(false);
    // If the main menu panel is gone, the panels are still built but get no button to open them.
    if (object* main = menu.main_menu_panel.get())
        kit::button(w, *main, "contracts_btn", centre, {0, -240}, {300, 70}, "CONTRACTS", l.self(), "open_contracts");
}

}  // namespace content
