#pragma once
// A won level's stars, 1 to 3: one for the win, a second when more than half the health is
// left, a third when, besides, no rifle shot missed. Each mission keeps its levels' stars in one
// stored text ("stars_value1" to "stars_value3"): the digit at position n is level n of the
// mission (1 to 30); position 0 holds a placeholder. A better result raises a level's stars, a
// worse one leaves them.

#include <string>
#include <string_view>

#include "engine/store/progress_store.hpp"

namespace game::level_stars {

inline constexpr int most = 3;
inline constexpr int levels_per_text = 30;
inline constexpr int texts = 3;
inline constexpr int health_for_second_star = 50;  // more than this is left

// Stars for a win with `health` left (0 to 100) after `missed_shots` rifle misses.
int earned(int health, int missed_shots);

// The stored text of the mission that holds global level `level_no` (1 to 90); empty outside.
std::string key_of(int level_no);
// The stars a mission's text gives level `level_in_mission` (1 to 30): 0 when the text is too
// short or holds anything but a star digit there.
int in_text(std::string_view text, int level_in_mission);
// `text` repaired (every level a star digit, '0' where the text was short or bad, a placeholder
// at position 0, nothing past level 30) with level `level_in_mission` raised to `stars`.
std::string raised(std::string_view text, int level_in_mission, int stars);

inline constexpr std::string_view filled_star = "\u2605", hollow_star = "\u2606";
// The stars as a player sees them: filled for those earned, hollow for the rest ("★★☆").
std::string glyphs(int stars);

// The stored stars of global level `level_no`.
int stored(const engine::progress_store& store, int level_no);
// Raises the stored stars of global level `level_no` to `stars`; a worse result keeps them.
void record(engine::progress_store& store, int level_no, int stars);

}  // namespace game::level_stars
