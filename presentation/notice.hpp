#pragma once
// A short line over everything for a few seconds of real time: what the game says in place of a
// page it cannot open, or of a share sheet the desktop does not have ("SHARE TEXT COPIED").
// One a run, kept across scenes; a newer notice replaces the one shown.

#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/ui/text.hpp"

namespace engine {
class world;
}

namespace game {

class notice : public engine::behaviour_of<notice> {
public:
    static constexpr const char* type_name = "notice";

    engine::ref<engine::text> label;
    engine::handle strip;  // what shows while the notice does: the label's own object when unset

    void say(std::string_view text);
    // The run's notice says `text`; without one, a log line says it.
    static void show(engine::world& w, std::string_view text);
};

}  // namespace game
