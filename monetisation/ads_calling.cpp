/*
 * Answers each start_ad message by asking ad_pacing about the current state and, if nothing speaks
 * against it, calling the host. Awake must run first, since it loads the stored state and sets the
 * clock's starting point. Mission messages and shown ads then change that state and write it back,
 * while update writes the clock alone.
 */
#include "monetisation/ads_calling.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"
#include "mission/vocabulary.hpp"
#include "monetisation/AdvertisingSystem.hpp"
#include "monetisation/read_date.hpp"

namespace game {

using mission = ad_pacing::mission;

const engine::message_table& ads_calling::message_table_of() {
    using engine::receive;
    static const engine::message_table table{
        receive<&ads_calling::start_ad>(msg::start_ad),
        receive<&ads_calling::mission_begun>(msg::mission_begun),
        receive<&ads_calling::mission_result>(msg::mission_result),
        receive<&ads_calling::rotate_ads>("rotate_ads"),
        receive<&ads_calling::assign_formation>("assign_formation"),
        receive<&ads_calling::show_reward>("show_reward"),
        receive<&ads_calling::ad_the_reward>("ad_the_reward"),
    };
    return table;
}

void ads_calling::awake() {
    const engine::progress_store& store = engine::store_of(w());
    stored_play_time_ = store.get_float(play_time_key, 0);
    // The negated comparison also catches NaN, which a plain test for less than zero would let
    // through.
    if (!(stored_play_time_ >= 0)) {
        engine::log("ads_calling: the stored play time " + std::to_string(stored_play_time_) + " is no time; it is 0");
        stored_play_time_ = 0;
    }
    if (store.has(last_shown_key)) last_shown_ = store.get_float(last_shown_key);
    // An unknown number, such as 7, falls back to none and so is not taken for a win.
    int result = store.get_int(last_result_key, 0);
    last_mission_ = result == 1 ? mission::won : result == 2 ? mission::lost : mission::none;
    run_start_ = last_save_ = w().time().real_time_precise();
}

// With 500 seconds stored at awake and 40 run since, this gives 540. The stored base must stay
// fixed during the run: raising it at each save would count the same seconds twice.
float ads_calling::play_time() const {
    return stored_play_time_ + static_cast<float>(w().time().real_time_precise() - run_start_);
}

void ads_calling::update() {
    if (w().time().real_time_precise() - last_save_ >= save_every) save_clock();
}

void ads_calling::save_clock() {
    engine::store_of(w()).set_float(play_time_key, play_time());
    last_save_ = w().time().real_time_precise();
}

void ads_calling::save() {
    engine::progress_store& store = engine::store_of(w());
    store.set_int(last_result_key, static_cast<int>(last_mission_));
    // The key stays absent until a first ad is shown, and awake relies on that to leave
    // last_shown_ empty instead of reading 0.
    if (last_shown_) store.set_float(last_shown_key, *last_shown_);
    save_clock();
}

ad_pacing::state ads_calling::pacing() const {
    ad_pacing::state s;
    s.released = read_date::dev_release;
    s.removed = ads_removed || engine::store_of(w()).get_int("ads_removed", 0) == 1;
    s.last_mission = last_mission_;
    s.play_time = play_time();
    s.last_shown = last_shown_;
    return s;
}

void ads_calling::start_ad() {
    // One snapshot serves both the decision and the time recorded below, so the two cannot differ.
    ad_pacing::state s = pacing();
    if (std::string why = ad_pacing::refusal(s); !why.empty()) {
        engine::log_debug("ads_calling: no interstitial: " + why);
        return;
    }
    // One interstitial for each win.
    last_shown_ = s.play_time;
    last_mission_ = mission::none;
    // The win is spent and stored before the host is asked, so it counts as used whatever the host
    // does.
    save();
    AdvertisingSystem::ADShowChaPing(w());
}

// A win not yet spent on an ad is dropped here and does not carry over into the next mission.
void ads_calling::mission_begun() {
    last_mission_ = mission::none;
    save();
}

void ads_calling::mission_result(bool won) {
    last_mission_ = won ? mission::won : mission::lost;
    save();
}

}  // namespace game
