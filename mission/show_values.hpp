#pragma once
// A label that shows one stored count (coins, medic kits, air strikes or the star total),
// refreshed each time the label is shown and in the interface pass of every frame the store
// changed in (a reward, a purchase, a pack, double coins, a share), before the frame is drawn.

#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/messages/message.hpp"
#include "engine/store/progress_store.hpp"
#include "engine/ui/text.hpp"

namespace game {

enum class value_type { coins = 0, stars = 1, medic = 2, airstrike = 3 };

class show_values : public engine::behaviour_of<show_values> {
public:
    static constexpr const char* type_name = "show_values";

    value_type type = value_type::coins;
    int coins_count = 0;
    int medic = 0;
    int airstrike = 0;
    int total_str = 0;
    engine::ref<engine::text> text;

    void awake() override;
    void on_enable() override { show(); }
    void on_gui() override;
    void show();

    // The digits at positions 1 to 30 of the three stored star texts, added up.
    static int star_total(const engine::progress_store& store);

    static const engine::message_table& message_table_of();

private:
    std::uint64_t shown_revision_ = 0;
};

}  // namespace game
