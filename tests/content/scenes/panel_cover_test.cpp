// Panels that cover what they cover, as drawn: a panel over the main menu hides the menu under
// its backing (the picture there is the same with the menu gone), and no panel's button, nor a
// control of the HUD in play, has anything of the 3D rifle in it (the same with the rifle's
// camera off), in either hand, nor of the desktop's ad strip (the same with the strip gone).
#include "tests/content/scenes/offscreen_mission.hpp"

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/menu_scene.hpp"

#include "app/desktop_host.hpp"
#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/button.hpp"
#include "menus/main_menu_1.hpp"
#include "menus/store_selection.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/left_handed_setting.hpp"
#include "monetisation/AdEmpty.hpp"

namespace {

std::unique_ptr<engine::host> desktop(engine::world& w) { return std::make_unique<app::desktop_host>(w, true); }

class panel_cover : public offscreen_mission {
protected:
    // How many pixels of `o`'s rectangle differ between two pictures.
    int differing(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, const engine::object& o) const {
        auto r = w->service<engine::ui_system>()->screen_rect_of(o);
        if (!r) return -1;
        int n = 0;
        for (int y = std::max(0, static_cast<int>(r->y)); y < std::min(height, static_cast<int>(r->y + r->h)); ++y)
            for (int x = std::max(0, static_cast<int>(r->x)); x < std::min(width, static_cast<int>(r->x + r->w)); ++x)
                for (int c = 0; c < 3; ++c)
                    if (std::abs(pixel(a, x, y)[c] - pixel(b, x, y)[c]) > 2) {
                        ++n;
                        break;
                    }
        return n;
    }
    static void buttons_below(const engine::object& o, std::vector<const engine::object*>& out) {
        if (!o.active_in_hierarchy()) return;
        if (o.get<engine::button>()) out.push_back(&o);
        for (const engine::object* c : o.children()) buttons_below(*c, out);
    }
    engine::camera* rifle_view() const {
        engine::object* o = w->find_with_tag("Player")->find_child("FPSView/MainCamera/GunCamera");
        return o ? o->get<engine::camera>() : nullptr;
    }
    // Every button under `panel` draws the same with and without the rifle.
    void expect_clear_of_the_rifle(const engine::object& panel) {
        std::vector<const engine::object*> buttons;
        buttons_below(panel, buttons);
        ASSERT_FALSE(buttons.empty()) << panel.name();
        engine::camera* rifle = rifle_view();
        ASSERT_NE(rifle, nullptr);
        const bool was = rifle->enabled();
        auto with_rifle = picture();
        rifle->set_enabled(false);
        auto without = picture();
        rifle->set_enabled(was);
        for (const engine::object* b : buttons) EXPECT_EQ(differing(with_rifle, without, *b), 0) << panel.name() << "/" << b->name();
    }
    // Every button under `panel` draws the same with the desktop's ad strip up (as a native ad
    // puts it up for three seconds) and with it gone.
    void expect_clear_of_the_ad_strip(engine::object& panel) {
        const bool was = panel.active_self();
        panel.set_active(true);
        frames(2);
        std::vector<const engine::object*> buttons;
        buttons_below(panel, buttons);
        if (buttons.empty()) return panel.set_active(was);
        w->service<engine::host_bridge>()->call("ADShowNative");
        engine::object* strip = w->find("desktop_host/ad_strip");
        ASSERT_NE(strip, nullptr);
        // The interface laid out again with the world standing still, so only the strip differs.
        auto* ui = w->service<engine::ui_system>();
        ui->interface_pass();
        auto with_strip = picture();
        strip->set_active(false);
        ui->interface_pass();
        auto without = picture();
        for (const engine::object* b : buttons)
            EXPECT_EQ(differing(with_strip, without, *b), 0) << panel.name() << "/" << b->name() << " lies under the ad strip";
        panel.set_active(was);
        frames(1);
    }
    // The advertising bridge's dialogs over the scene.
    void expect_dialogs_clear_of_the_ad_strip() {
        engine::object* dialogs = w->find("ad_bridge/CustomCanvas/Panel");
        ASSERT_NE(dialogs, nullptr);
        for (const char* d : {"RewardDialog", "LoopDialog"}) expect_clear_of_the_ad_strip(*dialogs->find_child(d));
    }
};

TEST_F(panel_cover, no_button_has_the_rifle_in_it_in_either_hand) {
    for (int left : {0, 1}) {
        SCOPED_TRACE(left ? "left-handed" : "right-handed");
        make_world();
        engine::store_of(*w).set_int(game::left_handed_setting::key, left);
        open_view();
        frames(3);
        auto& gui = *w->find_with_tag("ingamegui")->get<game::InGameGUI>();
        engine::object* start = w->find("start_panel");
        ASSERT_NE(start, nullptr);
        expect_clear_of_the_rifle(*start);
        w->find_of_type<game::game_starter>()->start_the_game();
        frames(30);
        ASSERT_TRUE(rifle_view()->enabled()) << "the rifle is up in play";
        expect_clear_of_the_rifle(*gui.ingame_penel.get());
        for (engine::handle game::InGameGUI::*p : {&game::InGameGUI::pause_panel, &game::InGameGUI::level_success_panel,
                                                    &game::InGameGUI::level_fail_panel, &game::InGameGUI::store_panel}) {
            engine::object* panel = (gui.*p).get();
            ASSERT_NE(panel, nullptr);
            panel->set_active(true);
            frames(2);
            expect_clear_of_the_rifle(*panel);
            panel->set_active(false);
        }
    }
}

// In the mission (the start panel, the HUD in play and each panel over it, the coin packs
// included) and in the menus (every panel of the menu canvas), with the ad bridge's dialogs over
// either.
TEST_F(panel_cover, no_button_lies_under_the_ad_strip) {
    make_world("1", desktop);
    open_view();
    frames(3);
    expect_clear_of_the_ad_strip(*w->find("start_panel"));
    w->find_of_type<game::game_starter>()->start_the_game();
    frames(30);
    auto& gui = *w->find_with_tag("ingamegui")->get<game::InGameGUI>();
    expect_clear_of_the_ad_strip(*gui.ingame_penel.get());
    for (engine::handle game::InGameGUI::*p : {&game::InGameGUI::pause_panel, &game::InGameGUI::level_success_panel,
                                                &game::InGameGUI::level_fail_panel, &game::InGameGUI::store_panel})
        expect_clear_of_the_ad_strip(*(gui.*p).get());
    expect_clear_of_the_ad_strip(*gui.store_panel.get()->get<game::store_selection>()->nec_panel.get());
    expect_dialogs_clear_of_the_ad_strip();

    make_world(content::menu_scene_name, desktop);
    engine::store_of(*w).set_int("first_time", 1);
    open_view();
    frames(3);
    engine::object* canvas = w->find("Canvas");
    ASSERT_NE(canvas, nullptr);
    for (engine::object* panel : canvas->children()) expect_clear_of_the_ad_strip(*panel);
    expect_dialogs_clear_of_the_ad_strip();
}

// Each panel shown over the main menu, the desktop host's quit dialog and reward video included:
// under its backing the picture is the same with the main menu's buttons and title gone.
TEST_F(panel_cover, a_panel_over_the_main_menu_hides_it) {
    make_world(content::menu_scene_name, desktop);
    engine::store_of(*w).set_int("first_time", 1);
    open_view();
    frames(3);
    auto& menu = *w->find_of_type<game::main_menu_1>();
    struct row {
        engine::handle panel;
        const char* backing;  // the part of the panel that covers
    };
    engine::object* dialogs = w->find("ad_bridge/CustomCanvas/Panel");
    ASSERT_NE(dialogs, nullptr);
    w->service<engine::host_bridge>()->call("ADShowQuit");  // the desktop's own panels, made on first use
    engine::object* host = w->find("desktop_host");
    ASSERT_NE(host, nullptr);
    host->find_child("quit_dialog")->set_active(false);
    const std::vector<row> rows{{menu.nec_panel, "backing"},
                                {menu.rate_us_panel, "card"},
                                {menu.share_panel, "card"},
                                {dialogs->find_child("RewardDialog")->self(), ""},
                                {dialogs->find_child("LoopDialog")->self(), ""},
                                {host->find_child("quit_dialog")->self(), "card"},
                                {host->find_child("reward_video")->self(), ""}};
    for (const row& r : rows) {
        engine::object* panel = r.panel.get();
        ASSERT_NE(panel, nullptr);
        SCOPED_TRACE(panel->name());
        panel->set_active(true);
        frames(2);
        engine::object* cover = *r.backing ? panel->find_child(r.backing) : panel;
        ASSERT_NE(cover, nullptr);
        auto over_menu = picture();
        menu.main_menu_panel->set_active(false);
        menu.adv_panel->set_active(false);
        frames(1);
        auto over_nothing = picture();
        EXPECT_EQ(differing(over_menu, over_nothing, *cover), 0);
        menu.main_menu_panel->set_active(true);
        menu.adv_panel->set_active(true);
        panel->set_active(false);
        frames(1);
    }
}

}  // namespace
