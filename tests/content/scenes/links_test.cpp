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
#include "monetisation/rate_us_panel.hpp"
#include "monetisation/remote_more_games.hpp"

namespace {

// A small world built by hand, with just the services that links, sharing and fetching use, so
// that these tests load no scene. The world owns both the host and the application; `host` and
// `app` only point into it and are valid as long as `w` lives.
struct link_world {
    engine::world w{1};
    engine::scripted_host* host = nullptr;
    engine::application* app = nullptr;
    link_world() {
        w.add_service<engine::store_service>();
        w.add_service<engine::input>(w);
        auto h = std::make_unique<engine::scripted_host>();
        // The pointer is taken before the move, because `h` is null once the bridge owns the host.
        host = h.get();
        w.add_service<engine::host_bridge>(w, std::move(h));
        // The 4096 limit is what the oversized row of the more_apps test goes beyond, with an
        // answer of over 5000 characters.
        w.add_service<engine::web_client>(engine::web_limits{300, 4096});
        app = &w.add_service<engine::application>(w, true);
        // Opens nothing and reports success, so a press on a link can be checked through
        // `last_opened()` without leaving the test.
        app->set_opener([](const std::string&) { return true; });
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(1.0f / 60);
    }
};

// The chosen addresses are static and outlive each world, so the second store's pass must
// overwrite what the first one left.
TEST(links, the_store_the_build_is_for_picks_the_addresses) {
    for (game::game_for store : {game::game_for::android, game::game_for::amazon}) {
        link_world g;
        auto& l = g.w.create("links").add<game::links>();
        l.plate_form = store;  // a scene setting: read again at the first frame
        g.frames(1);
        bool android = store == game::game_for::android;
        EXPECT_EQ(game::links::rate_us_link, android ? l.android_app_link : l.amazon_app_link);
        EXPECT_EQ(game::links::more_games_link, android ? l.android_more_games : l.amazon_more_games);
        auto& panel = g.w.create("rate_us").add<game::rate_us_panel>();
        // Set to true first, so that the false expected below can only come from the press.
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
    g.frames(1);
    share.share_game();  // the desktop shares nothing
    g.frames(3);
    EXPECT_TRUE(g.host->calls().empty());
    g.app->set_platform(engine::platform_kind::android);
    share.share_game();
    EXPECT_TRUE(g.host->calls().empty());  // a frame first
    g.frames(1);
    ASSERT_EQ(g.host->calls().size(), 1u);
    EXPECT_EQ(g.host->calls()[0].method, "share");
    // The last text ends in the static `rate_us_link`, which is why a links object is created and
    // a frame run before sharing.
    EXPECT_EQ(g.host->calls()[0].args, (std::vector<std::string>{share.handle_line, "Real awesome game",
                                                                  "Try this game as a challenge " + game::links::rate_us_link}));
    auto* in = g.w.service<engine::input>();
    EXPECT_EQ(in->orientation(), engine::screen_orientation::portrait);
    // The screen is still upright three frames after the share request, and the fourth turns it
    // back to landscape.
    g.frames(2);
    EXPECT_EQ(in->orientation(), engine::screen_orientation::portrait);
    g.frames(1);
    EXPECT_EQ(in->orientation(), engine::screen_orientation::landscape_left);
}

TEST(more_apps, only_an_address_in_the_answer_replaces_the_more_games_page) {
    using test_web::http_reply;
    // `hold` is handed to the server along with the reply; `replaced` tells whether the answer
    // should become the new link.
    struct row { const char* name; std::string reply; bool hold; bool replaced; };
    const std::string good = "https://play.google.com/store/apps/developer?id=Another+Studio";
    // The good reply ends in a line break but the expected link has none, so the answer has to be
    // trimmed before it is stored.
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
        // The link is static: without this reset, the address accepted in the first row would
        // still be there in the rows that expect no change.
        game::links::more_games_link1 = "https://before.example/";
        link_world g;
        test_web::loopback_server server(r.reply, r.hold);
        auto& more = g.w.create("more").add<game::remote_more_games>();
        more.serverUrl = server.url();
        g.frames(1);
        // No frame runs between this wait and the check, so the answer must have been handled by
        // the time the wait returns.
        g.w.service<engine::web_client>()->wait_all();
        EXPECT_EQ(game::links::more_games_link1, r.replaced ? good : "https://before.example/");
    }
}

}  // namespace
