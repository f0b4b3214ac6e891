#pragma once
// The left-handed switch of the settings panel: on, the mission HUD puts the fire, zoom and
// launcher buttons with the zoom slider on the left and the item buttons on the right, and the
// view is dragged on the right. Stored as 1 (on) or 0 under its key; the HUD reads it as it is
// built, so a change holds from the next mission on. The switch shows image_on or image_off.

#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/messages/message.hpp"
#include "engine/store/progress_store.hpp"
#include "engine/ui/image.hpp"

namespace game {

class left_handed_toggle : public engine::behaviour_of<left_handed_toggle> {
public:
    static constexpr const char* type_name = "left_handed_toggle";
    static constexpr const char* key = "left_handed";
    static constexpr const char* clicked_op = "left_handed_clicked";  // the switch's button

    std::string image_on, image_off;
    engine::image* image_com = nullptr;

    static bool chosen(const engine::progress_store& store) { return store.get_int(key, 0) == 1; }

    void start() override;
    void left_handed_clicked();

    static const engine::message_table& message_table_of();

private:
    void show(bool on);
};

}  // namespace game
