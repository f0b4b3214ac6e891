// The buttons that lead out of the game, pressed in the real scenes: rating the game, the
// more-games page and sharing, from the main menu, the weapon panel and the mission's HUD. Each
// goes out the one way, through the advertising bridge: the address opens (or, where none can
// open, a notice names it), the phone's share plug-in gets its texts and the desktop copies them
// to the clipboard with a notice. With the bridge gone nothing goes out, and a log line says so.

#include <functional>
#include <memory>
#include <string>

#include "tests/content/scenes/scene_fixture.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "menus/main_menu_1.hpp"
#include "menus/weapon_selection.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/vocabulary.hpp"
#include "monetisation/AdEmpty.hpp"
#include "monetisation/Share.hpp"
#include "monetisation/links.hpp"
#include "presentation/notice.hpp"

namespace {

using engine::object;

class outward_buttons : public scene_world {
protected:
    void SetUp() override {
        auto h = std::make_unique<engine::scripted_host>();
        host = h.get();
        w = world_with_scenes(std::move(h));
        app = w->service<engine::application>();
        engine::store_of(*w).set_int("first_time", 1);  // the language is chosen: the main menu shows
    }
    // A button on a panel, shown or not.
    void click(const engine::handle& panel, std::string_view button) {
        object* o = panel.get() ? panel.get()->find_child(button) : nullptr;
        ASSERT_NE(o, nullptr) << button;
        o->get<engine::button>()->click();
    }
    game::main_menu_1& menu() { return *w->find_of_type<game::main_menu_1>(); }
    game::InGameGUI& hud() { return *w->find_with_tag(game::tag::ingamegui)->get<game::InGameGUI>(); }
    // What the run's notice strip shows now ("" while it is hidden).
    std::string notice_text() {
        const object* caption = w->find("ad_bridge/CustomCanvas/notice/caption");
        return caption ? std::string(caption->get<engine::text>()->get()) : "";
    }
    std::string share_text() const { return std::string(game::Share::invitation) + game::links::rate_us_link; }

    struct press {
        const char* what;
        std::function<void()> act;
        enum { rate, more_games, share } goes;
    };
    // Presses each button and checks it reached its way out.
    void press_all(const std::vector<press>& presses) {
        for (const press& p : presses) {
            SCOPED_TRACE(p.what);
            engine::log_control::clear();
            const std::size_t calls_before = host->calls().size();
            app->copy_text("");
            if (game::notice* n = w->find_of_type<game::notice>()) n->label->set("");
            p.act();
            frames(4);  // the phone's share waits a frame
            switch (p.goes) {
                case press::rate: EXPECT_TRUE(engine::log_control::contains("open address " + game::links::rate_us_link)); break;
                case press::more_games: EXPECT_TRUE(engine::log_control::contains("open address " + game::links::more_games_link)); break;
                case press::share:
                    if (app->platform() == engine::platform_kind::android) {
                        ASSERT_EQ(host->calls().size(), calls_before + 1);
                        EXPECT_EQ(host->calls().back().method, "share");
                        EXPECT_EQ(host->calls().back().args.back(), share_text());
                    } else {
                        EXPECT_EQ(app->last_copied(), share_text());
                        EXPECT_EQ(notice_text(), "SHARE TEXT COPIED");
                    }
                    break;
            }
        }
    }

    engine::scripted_host* host = nullptr;
    engine::application* app = nullptr;
};

TEST_F(outward_buttons, rate_more_games_and_share_go_out_through_the_bridge_from_every_scene) {
    load("main_menu");
    ASSERT_FALSE(game::links::rate_us_link.empty());
    const engine::handle main = menu().main_menu_panel;
    auto* weapons = menu().Weapon_Selection.get()->get<game::weapon_selection>();
    ASSERT_NE(weapons, nullptr);
    const std::vector<press> in_menu = {
        {"menu RATE US", [&] { click(main, "rate_us_btn"); }, press::rate},
        {"menu MORE GAMES", [&] { click(main, "more_games_btn"); }, press::more_games},
        {"menu SHARE", [&] { click(main, "share_btn"); }, press::share},
        {"weapon panel rate", [&] { weapons->rate_us_pressed(); }, press::rate},
    };
    for (engine::platform_kind p : {engine::platform_kind::desktop, engine::platform_kind::android}) {
        app->set_platform(p);
        press_all(in_menu);
    }
    app->set_platform(engine::platform_kind::desktop);
    load("1");
    hud().level_success_panel.get()->set_active(true);
    const std::vector<press> mission = {
        {"mission end RATE US", [&] { click(hud().level_success_panel, "rate_us_btn"); }, press::rate},
        {"mission end SHARE +100", [&] { click(hud().level_success_panel, "share_btn"); }, press::share},
        {"HUD more games", [&] { hud().open_more_games(); }, press::more_games},
        {"HUD share without reward", [&] { hud().simple_share(); }, press::share},
    };
    press_all(mission);
}

// The desktop's word for an address no browser opens, from the button.
TEST_F(outward_buttons, an_address_that_cannot_open_is_a_notice_naming_it) {
    load("main_menu");
    game::links::more_games_link = "ftp://more.example";
    click(menu().main_menu_panel, "more_games_btn");
    frames(1);
    EXPECT_EQ(notice_text(), "OPEN IN A BROWSER: ftp://more.example");
}

TEST_F(outward_buttons, without_the_bridge_nothing_goes_out_and_a_line_says_so) {
    load("main_menu");
    w->destroy(game::AdEmpty::Instance.get()->owner());
    frames(1);
    ASSERT_EQ(game::AdEmpty::Instance.get(), nullptr);
    app->set_platform(engine::platform_kind::android);
    engine::log_control::clear();
    for (const char* button : {"rate_us_btn", "more_games_btn", "share_btn"}) click(menu().main_menu_panel, button);
    frames(4);
    EXPECT_FALSE(engine::log_control::contains("open address"));
    for (const auto& call : host->calls()) EXPECT_NE(call.method, "share");
    for (const char* what : {"rating the game", "the more-games page", "sharing"})
        EXPECT_TRUE(engine::log_control::contains(std::string("no advertising bridge; ") + what + " is dropped")) << what;
}

}  // namespace
