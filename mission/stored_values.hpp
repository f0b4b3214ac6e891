#pragma once
// Stored settings and counts read back whole. A key never written is seeded with its first
// value without a word; one of another kind (text under a number), not a number (NaN) or out of
// its range is repaired to its fallback in the store, with one log line naming the key, so the
// game never runs on a value it cannot use.

#include <string>
#include <string_view>

#include "engine/store/progress_store.hpp"

namespace game::stored_values {

struct int_rule {
    int first;     // a new player's value
    int least;     // the range a stored value must keep to
    int most;
    int fallback;  // what a value outside it becomes
};

// `who` begins the log line ("main_menu: ...").
int whole_number(engine::progress_store& store, std::string_view who, std::string_view key, const int_rule& rule);
float decimal(engine::progress_store& store, std::string_view who, std::string_view key, float first, float least, float most);
std::string text(engine::progress_store& store, std::string_view who, std::string_view key, std::string_view first);

}  // namespace game::stored_values
