// The interstitial scheduler behind "start_ad": the pacing rules as a table of results and times,
// one interstitial for each win, and its state carried across restarts in the real store file.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/host_bridge.hpp"
#include "engine/store/store_service.hpp"
#include "mission/vocabulary.hpp"
#include "monetisation/ads_calling.hpp"
#include "monetisation/read_date.hpp"

namespace {

namespace fs = std::filesystem;
using game::ads_calling;
using result = game::ad_pacing::mission;

constexpr float minute = 60;

// One run of the game: a world with a recording host, the release gate decided on `day` and the
// scheduler on its "ads_obj" object. An empty `data_dir` keeps the store in memory.
struct run {
    engine::world w{1};
    engine::scripted_host* host = nullptr;

    explicit run(const std::string& data_dir = {}, const char* day = "2016-06-01") {
        engine::log_control::clear();
        auto h = std::make_unique<engine::scripted_host>();
        host = h.get();
        engine::service_options o;
        o.data_dir = data_dir;
        o.host = std::move(h);
        engine::add_standard_services(w, std::move(o));
        w.service<engine::application>()->set_date(engine::application::parse_date(day));
        w.create("gate").add<game::read_date>();
    }
    engine::progress_store& store() { return engine::store_of(w); }
    // The scheduler starts once the store holds what the test put there.
    void start_scheduler() {
        engine::object& o = w.create("ads_obj");
        o.set_tag(game::tag::ads_obj);
        o.add<ads_calling>();
    }
    void send(engine::name_id op, const engine::message_arg& arg = {}) { w.send_to_tagged(game::tag::ads_obj, op, arg); }
    void won() { send(game::msg::mission_result, true); }
    void lost() { send(game::msg::mission_result, false); }
    // Asks for an interstitial; true when one reached the host.
    bool ask() {
        size_t before = interstitials();
        send(game::msg::start_ad);
        return interstitials() > before;
    }
    size_t interstitials() const {
        size_t n = 0;
        for (const auto& c : host->calls()) n += c.method == "ADShowChaPing";
        return n;
    }
    // Unscaled play: the clock runs on while the game is paused.
    void play(float seconds, float time_scale = 1) {
        w.time().set_time_scale(time_scale);
        for (float t = 0; t < seconds; t += 0.25f) w.step(0.25f);
    }
};

TEST(ad_pacing, shows_one_only_after_a_win_with_ten_minutes_played_and_three_since_the_last) {
    struct row {
        const char* name;
        result last;
        float played_min;
        std::optional<float> since_last_min;
        bool shown;
        const char* why;  // a fragment of the refusal's log line
    };
    const row rows[] = {
        {"won, never shown", result::won, 20, {}, true, ""},
        {"won, 3.5 min since the last", result::won, 20, 3.5f, true, ""},
        {"won, exactly 3 min since the last", result::won, 20, 3.0f, true, ""},
        {"won, 2.9 min since the last", result::won, 20, 2.9f, false, "the last one was shown 174 s ago"},
        {"won, just shown", result::won, 20, 0.0f, false, "the last one was shown 0 s ago"},
        {"won in the first 9.9 min", result::won, 9.9f, {}, false, "the player's first 600 s of play are not over (594 s)"},
        {"won at 10 min played", result::won, 10, {}, true, ""},
        {"won at 10 min, one 2 min before", result::won, 10, 2.0f, false, "the last one was shown 120 s ago"},
        {"lost", result::lost, 20, 30.0f, false, "the last mission was lost"},
        {"lost in the first minutes", result::lost, 2, {}, false, "the last mission was lost"},
        {"no mission finished", result::none, 20, {}, false, "no mission has been won since the last one"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        run g;
        float played = r.played_min * minute;
        g.store().set_float(ads_calling::play_time_key, played);
        g.store().set_int(ads_calling::last_result_key, static_cast<int>(r.last));
        if (r.since_last_min) g.store().set_float(ads_calling::last_shown_key, played - *r.since_last_min * minute);
        g.start_scheduler();
        EXPECT_EQ(g.ask(), r.shown);
        if (r.shown) {
            EXPECT_FLOAT_EQ(g.store().get_float(ads_calling::last_shown_key), played);
            EXPECT_TRUE(engine::log_control::contains("ADShowChaPing"));
        } else {
            EXPECT_TRUE(engine::log_control::contains(std::string("ads_calling: no interstitial: ") + r.why));
        }
    }
}

TEST(ad_pacing, the_release_gate_and_removed_ads_keep_every_interstitial_away) {
    struct row { const char* name; const char* day; int ads_removed; const char* why; };
    for (const row& r : {row{"before the release date", "2016-05-27", 0, "the release date has not come"},
                         row{"ads removed", "2016-06-01", 1, "the ads are removed"}}) {
        SCOPED_TRACE(r.name);
        run g({}, r.day);
        g.store().set_float(ads_calling::play_time_key, 30 * minute);
        g.store().set_int("ads_removed", r.ads_removed);
        g.start_scheduler();
        g.won();
        EXPECT_FALSE(g.ask());
        EXPECT_TRUE(engine::log_control::contains(r.why));
    }
}

// The game asks at a mission's end, at the next mission's load, in the menus and on pause: only
// the first request after a win is answered, and a mission in play has no win to show one for.
TEST(ad_pacing, one_interstitial_for_each_win_and_none_while_a_mission_is_in_play) {
    run g;
    g.store().set_float(ads_calling::play_time_key, 15 * minute);
    g.start_scheduler();
    g.won();
    EXPECT_TRUE(g.ask());
    g.play(5 * minute);
    EXPECT_FALSE(g.ask());  // the win has had its interstitial
    EXPECT_TRUE(engine::log_control::contains("no mission has been won since the last one"));

    g.won();
    g.send(game::msg::mission_begun);  // the next mission's start button before the request
    EXPECT_FALSE(g.ask());             // the pause button's request

    g.lost();
    EXPECT_FALSE(g.ask());
    g.won();
    EXPECT_TRUE(g.ask());
    g.won();
    g.play(2 * minute, 0);  // a paused game still counts its time
    EXPECT_FALSE(g.ask());
    g.play(1 * minute, 0);
    EXPECT_TRUE(g.ask());
    EXPECT_EQ(g.interstitials(), 3u);
}

// Four runs on one store file: the first ten minutes add up across restarts, and the last ad's
// time and the last result are read back by the next run.
TEST(ad_pacing, its_state_survives_a_restart_of_the_store) {
    const fs::path dir = fs::temp_directory_path() / ("sniper_ad_pacing_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(dir);
    {
        run first(dir.string());
        ASSERT_TRUE(first.store().persistent());
        first.start_scheduler();
        first.play(6 * minute);
        first.won();
        EXPECT_FALSE(first.ask());
    }
    {
        run second(dir.string());
        second.start_scheduler();
        EXPECT_FALSE(second.ask());  // the win of the last run, but only 6 of the first 10 minutes played
        EXPECT_TRUE(engine::log_control::contains("are not over (360 s)"));
        second.play(4 * minute);
        EXPECT_TRUE(second.ask());
        second.won();
    }
    {
        run third(dir.string());
        third.start_scheduler();
        third.play(1 * minute);
        EXPECT_FALSE(third.ask());  // shown a minute of play ago, in the run before
        EXPECT_TRUE(engine::log_control::contains("shown 60 s ago"));
        third.play(2 * minute);
        EXPECT_TRUE(third.ask());
        third.lost();
    }
    {
        run fourth(dir.string());
        fourth.start_scheduler();
        fourth.play(5 * minute);
        EXPECT_FALSE(fourth.ask());
        EXPECT_TRUE(engine::log_control::contains("the last mission was lost"));
        EXPECT_NEAR(fourth.store().get_float(ads_calling::play_time_key), 18 * minute, 1);
    }
    fs::remove_all(dir);
}

TEST(ad_pacing, a_stored_play_time_that_is_no_time_starts_again_from_zero) {
    run g;
    g.store().set_float(ads_calling::play_time_key, -50);
    g.start_scheduler();
    g.won();
    EXPECT_FALSE(g.ask());
    EXPECT_TRUE(engine::log_control::contains("is no time; it is 0"));
    EXPECT_TRUE(engine::log_control::contains("are not over (0 s)"));
}

}  // namespace
