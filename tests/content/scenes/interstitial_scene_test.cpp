// The interstitial requests of the real scenes reach the scheduler the bridge carries: a seasoned
// player sees one after a won mission and none after a loss, at the mission's load or in play.

#include <memory>

#include <gtest/gtest.h>

#include "content/scenes/scenes.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/host_bridge.hpp"
#include "engine/store/store_service.hpp"
#include "mission/GameManager.hpp"
#include "mission/game_starter.hpp"
#include "mission/vocabulary.hpp"
#include "monetisation/ads_calling.hpp"

namespace {

class interstitials : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log_control::clear();
        w = std::make_unique<engine::world>(3);
        auto h = std::make_unique<engine::scripted_host>();
        host = h.get();
        engine::service_options o;
        o.host = std::move(h);
        engine::add_standard_services(*w, std::move(o));
        w->service<engine::application>()->set_date(engine::application::parse_date("2016-06-01"));
        // Twenty minutes of play behind the player: only the mission's result decides.
        engine::store_of(*w).set_float(game::ads_calling::play_time_key, 20 * 60);
        content::register_scenes(*w);
        load("main_menu");
    }
    void TearDown() override { game::GameManager::level_no = 0; }
    void load(std::string_view scene) {
        ASSERT_TRUE(w->scenes().load(scene));
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w->step(1.0f / 60);
    }
    void play_level(int level) {
        game::GameManager::level_no = level;
        load("1");
        w->find_of_type<game::game_starter>()->start_the_game();
        frames(30);
    }
    // The mission's end as GameManager announces it; the end panel asks 0.25 s later.
    void end_mission(bool won) {
        w->send_to_tagged(game::tag::ingamegui, game::msg::game_is_ended, won);
        frames(30);
    }
    size_t shown() const {
        size_t n = 0;
        for (const auto& c : host->calls()) n += c.method == "ADShowChaPing";
        return n;
    }

    std::unique_ptr<engine::world> w;
    engine::scripted_host* host = nullptr;
};

TEST_F(interstitials, one_after_a_won_mission_none_after_a_lost_one) {
    struct row { bool won; size_t shown; const char* why; };
    for (const row& r : {row{true, 1, ""}, row{false, 0, "the last mission was lost"}}) {
        SCOPED_TRACE(r.won ? "won" : "lost");
        engine::log_control::clear();
        size_t before = shown();
        play_level(3);
        EXPECT_TRUE(engine::log_control::contains("no mission has been won since the last one"));  // asked at the load
        end_mission(r.won);
        EXPECT_EQ(shown() - before, r.shown);
        if (*r.why) {
            EXPECT_TRUE(engine::log_control::contains(r.why));
        }
        // The next mission's load asks again: the win has had its interstitial, a loss has none.
        load("1");
        EXPECT_EQ(shown() - before, r.shown);
    }
}

}  // namespace
