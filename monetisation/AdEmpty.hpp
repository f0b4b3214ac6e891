#pragma once
// The advertising bridge: one for the whole run, made by the menu scene and kept across scene
// loads. The menus use its loading overlay, LoadPanel: a panel change runs under a cover that
// stays up for one second of game time. The host's advertisements come through the mission and
// menu hooks until the bridge calls them itself.

#include <functional>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/names.hpp"
#include "engine/time/routine.hpp"

namespace game {

class AdEmpty : public engine::behaviour_of<AdEmpty> {
public:
    static constexpr const char* type_name = "AdEmpty";
    static constexpr float overlay_seconds = 1.0f;
    static constexpr const char* overlay_child = "loadingPanel";

    static inline engine::ref<AdEmpty> Instance{};

    void awake() override;

    // Shows the child "loadingPanel" of the object tagged `panel_tag`, runs `action` at once and
    // hides the cover a second of game time later.
    void LoadPanel(engine::name_id panel_tag, const std::function<void()>& action);
    // Through the live bridge; without one the action runs at once, with a log line.
    static void load_panel(engine::name_id panel_tag, const std::function<void()>& action);

private:
    engine::routine hide_later(engine::handle cover);
};

}  // namespace game
