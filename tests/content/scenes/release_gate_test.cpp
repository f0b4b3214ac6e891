// The release-date gate against the dates the run sees, and the guard it puts on ad buttons.

#include <gtest/gtest.h>

#include "engine/backend/standard_services.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/application.hpp"
#include "engine/store/store_service.hpp"
#include "monetisation/can_enable.hpp"
#include "monetisation/read_date.hpp"

namespace {

// Each instance owns its world and, through it, its own store, so what one table row writes is
// gone before the next row runs. The gate's answer is different: it is a static of game::read_date
// and outlives the world.
struct gate_world {
    engine::world w{1};
    gate_world() { engine::add_standard_services(w, {}); }
    engine::progress_store& store() { return engine::store_of(w); }
    // A run that sees `day` (YYYY-MM-DD): a gate made as its scene starts.
    bool run_on(const char* day) {
        // The date has to be set before the gate is added: the result is read straight after add,
        // with no step between, so the gate decides while it is being added.
        w.service<engine::application>()->set_date(engine::application::parse_date(day));
        w.create("gate").add<game::read_date>();
        return game::read_date::dev_release;
    }
};

TEST(release_gate, opens_on_the_release_date_and_stays_open) {
    struct row { const char* day; bool released; int dev_rel; };
    // The rows rule out comparing day or month alone: 2017-01-01 has a smaller month and day than
    // 2016-05-28 yet is later, and 2016-04-30 has a larger day yet is earlier. Unreleased rows
    // after released ones also show that the static answer is worked out anew for each world.
    for (const row& r : {row{"2016-05-27", false, 0}, row{"2016-05-28", true, 1}, row{"2016-06-01", true, 1},
                         row{"2017-01-01", true, 1}, row{"2016-04-30", false, 0}, row{"2015-12-31", false, 0}}) {
        SCOPED_TRACE(r.day);
        gate_world g;
        EXPECT_EQ(g.run_on(r.day), r.released);
        // The fallback of -1 tells a written 0 from a missing key, so a closed gate must store its
        // answer too.
        EXPECT_EQ(g.store().get_int("dev_rel", -1), r.dev_rel);
    }
    // One world serves both runs here, so the second gate finds the dev_rel of 1 that the first
    // one stored, and that outweighs the earlier date.
    gate_world g;
    ASSERT_TRUE(g.run_on("2016-05-28"));
    EXPECT_TRUE(g.run_on("2015-01-01"));  // a later run with the clock set back
    // A result that tests false means the text was refused: February has no 30th, and the month
    // needs two digits. The 29th passes because 2016 is a leap year.
    EXPECT_FALSE(engine::application::parse_date("2016-02-30"));
    EXPECT_FALSE(engine::application::parse_date("2016-5-28"));
    EXPECT_TRUE(engine::application::parse_date("2016-02-29"));
}

TEST(release_gate, hides_ad_buttons_on_android_before_the_date) {
    struct row { engine::platform_kind platform; const char* day; bool remove_button; int ads_removed; bool shown; };
    using P = engine::platform_kind;
    // A removed-ads flag of 1 hides either kind of button on either platform. With the flag at 0,
    // only an ordinary ad button on Android before the date is hidden; the remove-ads button
    // stays.
    for (const row& r : {row{P::android, "2016-05-27", false, 0, false}, row{P::android, "2016-05-27", true, 0, true},
                         row{P::android, "2016-05-27", true, 1, false}, row{P::android, "2016-05-28", false, 0, true},
                         row{P::desktop, "2016-05-27", false, 0, true}, row{P::desktop, "2016-05-28", false, 1, false}}) {
        SCOPED_TRACE(std::string(r.day) + (r.remove_button ? " remove-ads" : "") + (r.ads_removed ? " removed" : ""));
        gate_world g;
        g.w.service<engine::application>()->set_platform(r.platform);
        g.store().set_int("ads_removed", r.ads_removed);
        g.run_on(r.day);
        engine::object& button = g.w.create("ad_button");
        // The flag is set before the step below, the first this component sees, so its decision is
        // made with the right kind of button.
        button.add<game::can_enable>().is_remove_button = r.remove_button;
        g.w.step(1.0f / 60);
        EXPECT_EQ(button.active_self(), r.shown);
    }
}

}  // namespace
