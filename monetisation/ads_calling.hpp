#pragma once
// The interstitial scheduler on the object tagged "ads_obj", kept for the whole run: "start_ad"
// asks it for an interstitial, and it shows one through the host only when `ad_pacing` allows;
// a refusal is a log line saying why. It hears each mission's start and result, and keeps its
// state in the progress store so a restart does not reset the pacing.
//
// The clock is the play clock: the game's unscaled running time (real frame time, capped, before
// the time scale) summed over every run. It is deterministic in headless runs (fixed frame time),
// unlike the wall clock it does not jump with the device's date, and it survives restarts: it is
// written every `save_every` seconds of play, at each mission's start and end and at each shown
// interstitial, so a run that ends without warning loses at most those few seconds.

#include <optional>

#include "engine/core/behaviour.hpp"
#include "engine/messages/message.hpp"
#include "monetisation/ad_pacing.hpp"

namespace game {

class ads_calling : public engine::behaviour_of<ads_calling> {
public:
    static constexpr const char* type_name = "ads_calling";
    // Progress-store keys of the pacing state.
    static constexpr const char* play_time_key = "ad_play_time";      // float: the play clock
    static constexpr const char* last_shown_key = "ad_last_shown";    // float: the clock at the last one
    static constexpr const char* last_result_key = "ad_last_result";  // int: ad_pacing::mission
    static constexpr float save_every = 10;

    // The phones' remove-ads flag; nothing in the game sets it.
    static inline bool ads_removed = false;

    void awake() override;
    void update() override;

    void start_ad();
    void mission_begun();
    void mission_result(bool won);
    // The rotation of ad networks and the second reward service have nothing behind them here:
    // the double-coins button hides itself on the phones, as no video of the scheduler's is ready.
    void rotate_ads() {}
    void assign_formation() {}
    void show_reward() {}
    void ad_the_reward() {}
    static bool is_reward_avail() { return false; }

    // The play clock now, in seconds.
    float play_time() const;
    ad_pacing::state pacing() const;

    static const engine::message_table& message_table_of();

private:
    float stored_play_time_ = 0;  // the clock when this run began
    double run_start_ = 0;        // the world's unscaled time then
    double last_save_ = 0;
    ad_pacing::mission last_mission_ = ad_pacing::mission::none;
    std::optional<float> last_shown_;

    void save_clock();
    void save();
};

}  // namespace game
