#pragma once
// A switch of the settings panel kept as the text "yes" or "no": any other text, or none, reads
// as the first run's value unless that text is "no".

#include "engine/store/progress_store.hpp"

namespace game {

inline bool yes_no_on(const engine::progress_store& store, const char* key, const char* first_run) {
    return store.get_text(key, first_run) != "no";
}

}  // namespace game
