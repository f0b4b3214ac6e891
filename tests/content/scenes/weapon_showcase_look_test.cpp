// The weapon screen's rifles as drawn: each stays inside its board and clear of the screen's
// buttons and rows, at the same size whatever is bought or upgraded through the menu's own
// buttons, and each reads against its board (nine of its pixels in ten stand apart in colour from
// the board behind them).
#include "tests/content/scenes/offscreen_mission.hpp"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "content/models/rifle_models.hpp"
#include "content/scenes/menu_scene.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/store/store_service.hpp"

namespace {

// Nine pixels of a rifle in ten at least this far from the board behind them (RGB distance over
// 255): the black rifle on the mid-grey board is about 0.3; any rifle on a near-black board
// below 0.05.
constexpr float reads_apart = 0.12f;
const engine::color near_black_board{0.12f, 0.15f, 0.12f, 1};

struct box {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive pixel bounds; empty while x1 < x0
    bool empty() const { return x1 < x0; }
    bool inside(const box& o) const { return !empty() && x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
    bool meets(const engine::screen_rect& r) const {
        return !empty() && x0 < r.x + r.w && r.x < x1 + 1 && y0 < r.y + r.h && r.y < y1 + 1;
    }
    bool operator==(const box&) const = default;
};

std::ostream& operator<<(std::ostream& s, const box& b) {
    return s << "(" << b.x0 << "," << b.y0 << ")-(" << b.x1 << "," << b.y1 << ")";
}

// What an object draws of the 3D view: where the pixels that change when it goes lie, and how far
// each is in colour from what is behind it.
struct drawn {
    box bounds;
    std::vector<float> gaps;
    // The gap that nine pixels in ten reach.
    float tenth_gap() {
        if (gaps.empty()) return 0;
        auto tenth = gaps.begin() + static_cast<std::ptrdiff_t>(gaps.size() / 10);
        std::nth_element(gaps.begin(), tenth, gaps.end());
        return *tenth;
    }
};

class weapon_showcase : public offscreen_mission {
protected:
    void SetUp() override {
        make_world(content::menu_scene_name);
        auto& store = engine::store_of(*w);
        store.set_int("first_time", 1);
        store.set_int("total_coins", 100000);
        open_view();
        frames(3);
        tap("main_menu_panel/play_btn", cover_frames);
        tap("mission_selection_panel/mission_1_slot/mission_1", cover_frames);
        tap("level_1", cover_frames);
    }
    static std::string entry(int weapon) { return "Weapon_Selection/weapons/weapon_" + std::to_string(weapon); }
    engine::object* stand(int weapon) const {
        std::string name(content::rifle_object_name(content::rifle_kinds[static_cast<std::size_t>(weapon - 1)]));
        return w->find(entry(weapon) + "/showcase_" + name);
    }
    engine::object* board(int weapon) const { return w->find(entry(weapon) + "/showcase_board"); }

    // The 3D view alone (the interface left out), with and without `o`.
    drawn drawn_by(engine::object& o) {
        driver->renderer()->set_canvas(nullptr);
        auto with = picture();
        o.set_active(false);
        auto without = picture();
        o.set_active(true);
        driver->renderer()->set_canvas(&w->service<engine::ui_system>()->draw_list());
        drawn d;
        d.bounds = {width, height, -1, -1};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint8_t *a = pixel(with, x, y), *b = pixel(without, x, y);
                int dr = a[0] - b[0], dg = a[1] - b[1], db = a[2] - b[2];
                if (std::max({std::abs(dr), std::abs(dg), std::abs(db)}) <= 2) continue;
                d.bounds = {std::min(d.bounds.x0, x), std::min(d.bounds.y0, y), std::max(d.bounds.x1, x),
                            std::max(d.bounds.y1, y)};
                d.gaps.push_back(std::sqrt(static_cast<float>(dr * dr + dg * dg + db * db)) / 255.0f);
            }
        return d;
    }
    drawn rifle_drawn(int weapon) { return drawn_by(*stand(weapon)); }
    drawn board_drawn(int weapon) {
        engine::object* rifle = stand(weapon);
        rifle->set_active(false);
        drawn d = drawn_by(*board(weapon));
        rifle->set_active(true);
        return d;
    }
    // A finger's tap on the middle of the button at `path`, as the player taps it.
    void tap(const std::string& path, int settle = 2) {
        engine::object* o = w->find(path);
        ASSERT_NE(o, nullptr) << path << " is not on the screen";
        auto r = w->service<engine::ui_system>()->screen_rect_of(*o);
        ASSERT_TRUE(r) << path;
        engine::vec2 at{r->x + r->w / 2, r->y + r->h / 2};
        auto* in = w->service<engine::input>();
        in->inject_touch_down(0, at);
        frames(1);
        in->inject_touch_up(0, at);
        frames(settle);
    }
    // The interface the rifle must keep clear of, where it is on the screen.
    std::vector<std::pair<std::string, engine::screen_rect>> controls(int weapon) const {
        std::vector<std::pair<std::string, engine::screen_rect>> out;
        const std::string e = entry(weapon);
        for (const std::string& path : {std::string("Weapon_Selection/prev_btn"), std::string("Weapon_Selection/next_weapon_btn"),
                                        std::string("Weapon_Selection/title"), e + "/name", e + "/locked",
                                        e + "/open/clipsize_upgrade", e + "/open/damage_upgrade", e + "/open/zoom_upgrade"})
            if (engine::object* o = w->find(path))
                if (auto r = w->service<engine::ui_system>()->screen_rect_of(*o)) out.emplace_back(path, *r);
        return out;
    }
    static constexpr int cover_frames = 75;  // a panel change's loading cover is up for a second
};

TEST_F(weapon_showcase, every_rifle_keeps_its_size_inside_its_board_whatever_is_bought) {
    auto& store = engine::store_of(*w);
    for (int weapon = 1; weapon <= content::menu_weapons; ++weapon) {
        SCOPED_TRACE("weapon " + std::to_string(weapon));
        ASSERT_TRUE(stand(weapon) && board(weapon));
        const box board_box = board_drawn(weapon).bounds;
        const box first = rifle_drawn(weapon).bounds;
        EXPECT_TRUE(first.inside(board_box)) << "rifle " << first << ", board " << board_box;
        for (const auto& [path, rect] : controls(weapon)) EXPECT_FALSE(first.meets(rect)) << "rifle " << first << " under " << path;
        std::vector<std::string> buttons;
        if (w->find(entry(weapon) + "/locked")) buttons.push_back(entry(weapon) + "/locked/buy_btn");
        for (const char* track : {"clipsize", "damage", "zoom"})
            for (int i = 0; i < 2; ++i) buttons.push_back(entry(weapon) + "/open/" + track + "_upgrade/upgrade_btn");
        for (const std::string& button : buttons) {
            const int coins = store.get_int("total_coins");
            tap(button);
            EXPECT_LT(store.get_int("total_coins"), coins) << button << " bought nothing";
            EXPECT_EQ(rifle_drawn(weapon).bounds, first) << "after " << button;
        }
        EXPECT_EQ(store.get_int("weapons_unlocked_" + std::to_string(weapon)), 1);
        tap("Weapon_Selection/next_weapon_btn");
    }
}

TEST_F(weapon_showcase, every_rifle_reads_against_its_board_as_none_would_on_a_near_black_one) {
    float darkest_on_black = 1;
    for (int weapon = 1; weapon <= content::menu_weapons; ++weapon) {
        SCOPED_TRACE("weapon " + std::to_string(weapon));
        ASSERT_TRUE(stand(weapon) && board(weapon));
        EXPECT_GE(rifle_drawn(weapon).tenth_gap(), reads_apart);
        engine::material& face = board(weapon)->get_in_children<engine::mesh_renderer>()->material();
        const engine::color built = face.main_color();
        face.set_main_color(near_black_board);
        darkest_on_black = std::min(darkest_on_black, rifle_drawn(weapon).tenth_gap());
        face.set_main_color(built);
        tap("Weapon_Selection/next_weapon_btn");
    }
    EXPECT_LT(darkest_on_black, reads_apart) << "the measure tells no rifle lost on a near-black board";
}

}  // namespace
