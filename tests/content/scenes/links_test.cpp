// The outward links: the addresses chosen for the store, the rate-us panel, sharing through the
// plug-in's three texts, and the more-apps answer fetched from a real server on loopback.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../../engine/platform/loopback_server.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/host_bridge.hpp"
#include "engine/platform/web_client.hpp"
#include "engine/store/store_service.hpp"
#include "monetisation/Share.hpp"
#include "monetisation/links.hpp"
#include "monetisation/nec_selection.hpp"
#include "presentation/notice.hpp"
#include "engine/ui/text.hpp"
#include "monetisation/rate_us_panel.hpp"
#include "monetisation/remote_more_games.hpp"

namespace {

// A small world with the services the link components use: store, input, host bridge, web client
// and application. It loads no scene, so each test creates the objects it needs and steps the
// frames itself.
struct link_world {
    engine::world w{1};
    engine::scripted_host* host = nullptr;
    engine::application* app = nullptr;
    link_world() {
        w.add_service<engine::store_service>();
        w.add_service<engine::input>(w);
        auto h = std::make_unique<engine::scripted_host>();
        // The raw pointer is taken before the move below. The bridge then owns the host, and the
        // pointer stays good for reading the recorded calls as long as the world keeps the bridge.
        host = h.get();
        w.add_service<engine::host_bridge>(w, std::move(h));
        // The 4096 here is what the oversized reply of the more-apps test must exceed; raising it
        // past that reply's length would take the point out of that row.
        w.add_service<engine::web_client>(engine::web_limits{300, 4096});
        app = &w.add_service<engine::application>(w, true);
        // An opener that reports success without opening anything, so a test reads the address
        // back through last_opened() and no browser starts.
        app->set_opener([](const std::string&) { return true; });
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(1.0f / 60);
    }
};

TEST(links, the_store_the_build_is_for_picks_the_addresses) {
    for (game::game_for store : {game::game_for::android, game::game_for::amazon}) {
        link_world g;
        auto& l = g.w.create("links").add<game::links>();
        // The component already exists when the field changes, so the test also shows that the
        // choice is made at the first frame and not when the component is added.
        l.plate_form = store;  // a scene setting: read again at the first frame
        g.frames(1);
        bool android = store == game::game_for::android;
        EXPECT_EQ(game::links::rate_us_link, android ? l.android_app_link : l.amazon_app_link);
        EXPECT_EQ(game::links::more_games_link, android ? l.android_more_games : l.amazon_more_games);
        auto& panel = g.w.create("rate_us").add<game::rate_us_panel>();
        // Raised by hand so that the check after the press can see it fall. One press has four
        // effects: the link is opened, "rate_us_pressed" is stored as 1, the panel is hidden and
        // this flag is cleared.
        game::rate_us_panel::is_rate_us = true;
        panel.rate_us_ingame_pressed();
        EXPECT_EQ(g.app->last_opened(), game::links::rate_us_link);
        EXPECT_EQ(engine::store_of(g.w).get_int("rate_us_pressed"), 1);
        EXPECT_FALSE(panel.owner().active_self());
        EXPECT_FALSE(game::rate_us_panel::is_rate_us);
    }
}

TEST(share, on_android_the_plugin_gets_three_texts_with_the_screen_upright) {
    link_world g;
    g.w.create("links").add<game::links>();
    auto& share = g.w.create("share").add<game::Share>();
    // This frame lets the links component fill the static rate_us_link, which ends the third text
    // expected below.
    g.frames(1);
    share.share_game();  // the desktop shares nothing
    // On Android the message goes out a frame after share_game(), so an immediate check would pass
    // even if the desktop did send one. Three frames give it time to show up.
    g.frames(3);
    EXPECT_TRUE(g.host->calls().empty());
    g.app->set_platform(engine::platform_kind::android);
    share.share_game();
    EXPECT_TRUE(g.host->calls().empty());  // a frame first
    g.frames(1);
    ASSERT_EQ(g.host->calls().size(), 1u);
    EXPECT_EQ(g.host->calls()[0].method, "share");
    EXPECT_EQ(g.host->calls()[0].args, (std::vector<std::string>{share.handle_line, "Real awesome game",
                                                                  "Try this game as a challenge " + game::links::rate_us_link}));
    // Counting frames from share_game(): the message is sent and the screen is upright after the
    // first, it is still upright after the third, and it is back to landscape after the fourth.
    auto* in = g.w.service<engine::input>();
    EXPECT_EQ(in->orientation(), engine::screen_orientation::portrait);
    g.frames(2);
    EXPECT_EQ(in->orientation(), engine::screen_orientation::portrait);
    g.frames(1);
    EXPECT_EQ(in->orientation(), engine::screen_orientation::landscape_left);
}

// The first frame looks for the plug-in on the phone only; a host without it says "not found",
// as a phone without the plug-in would.
TEST(share, the_first_frame_on_a_phone_without_the_plugin_says_so_and_elsewhere_looks_for_nothing) {
    for (engine::platform_kind p : {engine::platform_kind::android, engine::platform_kind::desktop}) {
        const bool phone = p == engine::platform_kind::android;
        SCOPED_TRACE(phone ? "phone" : "desktop");
        link_world g;
        g.app->set_platform(p);
        // The flags are static and start true so that a lookup which fails is visible: on the
        // phone the first frame turns them false, while on the desktop they must still be true.
        game::Share::sharePluginClass = game::Share::playerClass = game::Share::currActivity = true;
        // The log outlives each world, so it is emptied before the component's first frame;
        // otherwise the phone's line would still be counted in the desktop pass.
        engine::log_control::clear();
        g.w.create("share").add<game::Share>();
        g.frames(1);
        EXPECT_EQ(engine::log_control::count_containing("sharePluginClass is null"), phone ? 1u : 0u);
        EXPECT_FALSE(engine::log_control::contains("sharePluginClass is not null"));
        EXPECT_EQ(game::Share::sharePluginClass, !phone);  // the desktop leaves them as they were
        EXPECT_EQ(game::Share::currActivity, !phone);
        EXPECT_TRUE(g.host->calls().empty());
    }
    // Static values carry over to whatever test runs next, so they are put back to false.
    game::Share::sharePluginClass = game::Share::playerClass = game::Share::currActivity = false;
}

TEST(more_apps, only_an_address_in_the_answer_replaces_the_more_games_page) {
    using test_web::http_reply;
    // `reply` is the raw HTTP answer, `hold` is handed to the server to keep that answer back, and
    // `replaced` says whether the link should change.
    struct row { const char* name; std::string reply; bool hold; bool replaced; };
    const std::string good = "https://play.google.com/store/apps/developer?id=Another+Studio";
    // The first reply ends in a newline, yet the link must equal the bare address, so the answer
    // is trimmed. The oversized reply starts with the same good address and adds 5000 characters,
    // which puts it over the 4096 limit.
    const row rows[] = {
        {"an address", http_reply(good + "\n"), false, true},
        {"oversized", http_reply(good + std::string(5000, 'x')), false, false},
        {"slow", "", true, false},
        {"a page, not an address", http_reply("<html>more games</html>"), false, false},
        {"a script address", http_reply("javascript:alert(1)"), false, false},
        {"an error status", "HTTP/1.0 500 Oops\r\nContent-Length: 0\r\n\r\n", false, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // The link is static, so it is reset for each row; otherwise the good address from the
        // first row would still be there in the rows that must leave the link alone.
        game::links::more_games_link1 = "https://before.example/";
        link_world g;
        test_web::loopback_server server(r.reply, r.hold);
        auto& more = g.w.create("more").add<game::remote_more_games>();
        more.serverUrl = server.url();
        g.frames(1);
        // The request runs apart from the frames, so the test waits for it to finish before
        // reading the link. Without the wait, the rows that expect no change could pass before any
        // answer came.
        g.w.service<engine::web_client>()->wait_all();
        EXPECT_EQ(game::links::more_games_link1, r.replaced ? good : "https://before.example/");
    }
}

}  // namespace

namespace {

// The desktop's buttons that would lead outside: an address no browser opens is a notice that
// names it; sharing copies the share text to the clipboard and says so.
TEST(desktop_links, a_page_that_cannot_open_and_the_share_text_become_notices) {
    link_world g;
    g.app->set_opener([](const std::string&) { return false; });
    std::string copied;
    g.app->set_copier([&](const std::string& t) {
        copied = t;
        return true;
    });
    // The notice sits on the holder and its text on a child strip that starts hidden. Showing a
    // notice must therefore activate the strip as well as set the label.
    auto& holder = g.w.create("notice");
    auto& says = holder.add<game::notice>();
    auto& strip = g.w.create("strip", &holder);
    says.label = &strip.add<engine::text>("");
    strip.set_active(false);
    // No links component exists in this world, so the static address is set by hand. Both the
    // notice and the share text are built from it.
    game::links::rate_us_link = "https://play.google.com/store/apps/details?id=com.sniperstrike";
    game::links::open(g.w, game::links::rate_us_link);
    EXPECT_TRUE(strip.active_self());
    EXPECT_EQ(says.label->get(), "OPEN IN A BROWSER: " + game::links::rate_us_link);
    auto& share = g.w.create("share").add<game::Share>();
    // No frame is stepped in this test: on the desktop the copy and its notice happen inside the
    // call, unlike the Android message, which waits a frame.
    share.share_game();
    EXPECT_EQ(copied, std::string(game::Share::invitation) + game::links::rate_us_link);
    EXPECT_EQ(says.label->get(), "SHARE TEXT COPIED");
    EXPECT_TRUE(g.host->calls().empty());  // no share plug-in on the desktop
}

// The paid coin packs need a purchase service: the desktop's logging host has none, so they
// read as not available and send nothing; a host that sells gets the purchase messages.
TEST(desktop_links, the_paid_coin_packs_wait_for_a_purchase_service) {
    for (bool sells : {false, true}) {
        SCOPED_TRACE(sells);
        engine::world w{1};
        w.add_service<engine::store_service>();
        // The two branches have different unique_ptr types with no common one, so the first is
        // converted to the base type explicitly and the second then follows.
        std::unique_ptr<engine::host> h = sells ? std::unique_ptr<engine::host>(std::make_unique<engine::scripted_host>())
                                                : std::make_unique<engine::logging_host>();
        w.add_service<engine::host_bridge>(w, std::move(h));
        // The tagged object has no component to take the purchase message, so a message that is
        // sent leaves a "has no receiver" line in the log. The last check uses that line as proof
        // of sending.
        auto& ads = w.create("ads_obj");
        ads.set_tag("ads_obj");
        auto& panel = w.create("nec_panel");
        auto& nec = panel.add<game::nec_selection>();
        // Prices, labels and buttons are matched by index: 0 is the free pack, whose button stays
        // in both cases, and 1 is the paid pack that depends on the host.
        nec.buy_prices = {"FREE", "$0.99"};
        for (int i = 0; i < 2; ++i) {
            nec.pack_price_text_fields.emplace_back(&w.create("price", &panel).add<engine::text>(""));
            nec.pack_buttons.push_back(w.create("buy_btn", &panel).self());
        }
        engine::log_control::clear();
        w.step(1.0f / 60);
        EXPECT_EQ(nec.pack_price_text_fields[1]->get(), sells ? "$0.99" : "NOT AVAILABLE");
        EXPECT_EQ(nec.pack_buttons[1].get()->active_self(), sells);
        EXPECT_TRUE(nec.pack_buttons[0].get()->active_self());
        // Called directly, because without a purchase service the button is hidden; the method
        // itself must also send nothing then.
        nec.buy_coins_pack_two();
        EXPECT_EQ(engine::log_control::contains("\"buy_cash_pack_2\" has no receiver"), sells);
    }
}

}  // namespace
