#pragma once
// When the game may show an interstitial: only after a won mission, at most one for each win,
// never after a loss, never in a new player's first ten minutes of play and never within three
// minutes of the last one shown; not before the release date nor once the ads are removed.
// Times are seconds on the play clock that `ads_calling` keeps (the game's unscaled running time
// summed over every run), so the rule plays the same in every headless run.

#include <optional>
#include <string>

namespace game {

struct ad_pacing {
    static constexpr float min_gap = 180;    // seconds of play between two interstitials
    static constexpr float first_run = 600;  // a new player's first seconds of play go without

    // The last mission's result, as stored: none while a mission is in play, before the first
    // mission and once an interstitial has been shown for the last win.
    enum class mission : int { none = 0, won = 1, lost = 2 };

    struct state {
        bool released = true;  // the release-date gate is open
        bool removed = false;  // the player has had the ads removed
        mission last_mission = mission::none;
        float play_time = 0;             // the play clock now
        std::optional<float> last_shown;  // the play clock when the last interstitial was shown
    };

    // Empty when an interstitial may be shown now; otherwise why not, for the log.
    static std::string refusal(const state& s);
};

}  // namespace game
