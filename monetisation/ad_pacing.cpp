/*
 * Tests the pacing rules in a fixed order and returns the wording of the first that fails, so the
 * log names one reason even when several apply.
 */
#include "monetisation/ad_pacing.hpp"

namespace game {

namespace {
// The cast drops the fraction, so 179.9 reads "179 s".
std::string seconds(float s) { return std::to_string(static_cast<int>(s)) + " s"; }
}  // namespace

std::string ad_pacing::refusal(const state& s) {
    if (!s.released) return "the release date has not come";
    if (s.removed) return "the ads are removed";
    if (s.last_mission == mission::lost) return "the last mission was lost";
    if (s.last_mission != mission::won) return "no mission has been won since the last one";
    if (s.play_time < first_run)
        return "the player's first " + seconds(first_run) + " of play are not over (" + seconds(s.play_time) + ")";
    // The gap is exclusive: with the last one shown at 700, a play time of 879 is refused and 880
    // passes.
    if (s.last_shown && s.play_time - *s.last_shown < min_gap)
        return "the last one was shown " + seconds(s.play_time - *s.last_shown) + " ago (" + seconds(min_gap) +
               " must pass)";
    return {};
}

}  // namespace game
