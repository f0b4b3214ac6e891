/*
 * Turns a win into one to three stars and keeps the best result per level as one digit in its
 * mission's text. Recording reads that text, repairs it and raises the level's digit, then writes
 * it back; reading goes through the same key and position. Global levels outside 1 to 90 are
 * turned away before a text is touched.
 */
#include "mission/level_stars.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace game::level_stars {

namespace {

constexpr std::size_t text_length = levels_per_text + 1;
constexpr char placeholder = '0';

bool is_star_digit(char c) { return c >= '0' && c <= '0' + most; }

bool valid_level(int level_no) { return level_no >= 1 && level_no <= levels_per_text * texts; }

// Levels count from 1, hence the shift down and back up: 30 gives 30, 31 gives 1.
int level_in_mission_of(int level_no) { return (level_no - 1) % levels_per_text + 1; }

}  // namespace

// Exactly 50 health still earns one star, even with no miss; 51 earns three without a miss and two
// with one.
int earned(int health, int missed_shots) {
    if (health <= health_for_second_star) return 1;
    return missed_shots == 0 ? 3 : 2;
}

std::string key_of(int level_no) {
    if (!valid_level(level_no)) return {};
    return "stars_value" + std::to_string((level_no - 1) / levels_per_text + 1);
}

int in_text(std::string_view text, int level_in_mission) {
    if (level_in_mission < 1 || level_in_mission > levels_per_text) return 0;
    auto pos = static_cast<std::size_t>(level_in_mission);
    return pos < text.size() && is_star_digit(text[pos]) ? text[pos] - '0' : 0;
}

std::string raised(std::string_view text, int level_in_mission, int stars) {
    std::string out(text.substr(0, std::min(text.size(), text_length)));
    out.resize(text_length, '0');
    // A plain printable character keeps its place; anything else (half a multi-byte letter, a
    // control byte) would make the stored text unreadable as text.
    if (out[0] < ' ' || out[0] > '~') out[0] = placeholder;
    for (std::size_t pos = 1; pos < text_length; ++pos)
        if (!is_star_digit(out[pos])) out[pos] = '0';
    if (level_in_mission >= 1 && level_in_mission <= levels_per_text) {
        char& slot = out[static_cast<std::size_t>(level_in_mission)];
        // The stored digit is the lower bound, so a 2 stays 2 for a result of 1, and a result of 5
        // is cut to 3. The repair above must come first: a digit over 3 would put the lower bound
        // above the upper one.
        slot = static_cast<char>('0' + std::clamp(stars, slot - '0', most));
    }
    return out;
}

std::string glyphs(int stars) {
    int filled = std::clamp(stars, 0, most);
    std::string out;
    for (int i = 0; i < most; ++i) out += i < filled ? filled_star : hollow_star;
    return out;
}

int stored(const engine::progress_store& store, int level_no) {
    if (!valid_level(level_no)) return 0;
    return in_text(store.get_text(key_of(level_no)), level_in_mission_of(level_no));
}

void record(engine::progress_store& store, int level_no, int stars) {
    if (!valid_level(level_no)) {
        engine::log("level_stars: level " + std::to_string(level_no) + " has no place for its stars");
        return;
    }
    std::string key = key_of(level_no);
    std::string before = store.get_text(key);
    std::string after = raised(before, level_in_mission_of(level_no), stars);
    // A repair counts as a change, so a damaged text is written back even when the stars stay the
    // same.
    if (after != before) store.set_text(key, after);
}

}  // namespace game::level_stars
