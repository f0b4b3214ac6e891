#pragma once
// The clip-size track of one rifle shown without a purchase: its pips and the next level's price.

#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"
#include "engine/ui/text.hpp"

namespace game {

class clip_size_controller : public engine::behaviour_of<clip_size_controller> {
public:
    static constexpr const char* type_name = "clip_size_controller";

    int weapon_number = 1;
    int initial_value = 1;
    int final_value = 3;
    std::vector<int> upgrade_prices;
    engine::ref<engine::text> upgrade_price_text;
    engine::handle upgrade_btn;
    std::vector<engine::handle> blips;
    std::string weapon_name;

    void awake() override;
    void on_enable() override { activate_blips(); }
    void activate_blips();

    static const engine::message_table& message_table_of();
};

}  // namespace game
