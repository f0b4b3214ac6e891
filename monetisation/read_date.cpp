/*
 * Settles the release gate at creation and publishes it as the class-wide dev_release; a stored
 * yes is taken first and skips the clock, leaving today's fields unread.
 */
#include "monetisation/read_date.hpp"

#include "engine/core/world.hpp"
#include "engine/platform/application.hpp"
#include "engine/store/store_service.hpp"

namespace game {

void read_date::awake() {
    auto& store = engine::store_of(w());
    if (!store.has("dev_rel")) store.set_int("dev_rel", 0);
    if (store.get_int("dev_rel") != 0) {
        dev_release = true;
        return;
    }
    auto* app = w().service<engine::application>();
    engine::utc_date today = app ? app->now_utc() : engine::utc_date{};
    date = today.day;
    month = today.month;
    year = today.year;
    dev_release = released_by_date();
    if (dev_release) store.set_int("dev_rel", 1);
}

bool read_date::released_by_date() const {
    // With 28 May 2016 expected, January 2017 passes here, 3 June 2016 passes on the month test,
    // 28 May passes on the last line and 27 May fails all three.
    if (year > expected_year) return true;
    if (year == expected_year && month > expected_month) return true;
    return date >= expected_date && month >= expected_month && year >= expected_year;
}

}  // namespace game
