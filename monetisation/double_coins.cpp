/*
 * Trades a reward video for a second payment of the mission's coins. A press finds the HUD,
 * captures what the payment needs and hands AdEmpty a grant to run later. The grant pays through
 * the HUD or, when the button or the HUD is gone, straight into the stored coins.
 */
#include "monetisation/double_coins.hpp"

#include <memory>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/application.hpp"
#include "mission/mission_util.hpp"
#include "mission/vocabulary.hpp"
#include "monetisation/AdEmpty.hpp"
#include "monetisation/ads_calling.hpp"

namespace game {

const engine::message_table& double_coins::message_table_of() {
    static const engine::message_table table{
        engine::receive<&double_coins::double_coins_pressed>("double_coins_pressed"),
        engine::receive<&double_coins::check_again_for_ad_avail>("check_again_for_ad_avail"),
    };
    return table;
}

void double_coins::check_again_for_ad_avail() {
    auto* app = w().service<engine::application>();
    bool phone = app && app->platform() != engine::platform_kind::desktop;
    // A missing application service counts as no phone, so the button then stays, as it does on
    // desktop.
    if (phone && !ads_calling::is_reward_avail()) owner().set_active(false);
}

void double_coins::double_coins_pressed() {
    if (!gui) gui = mission_util::find_tagged<InGameGUI>(w(), tag::ingamegui);
    if (credited || !gui) return;
    engine::world* world = &w();
    // The grant can outlive this object, so it captures references it can test instead of a bare
    // pointer. The coin total is copied at the press, because a HUD that has gone cannot be asked
    // later.
    engine::ref<double_coins> self_ref = this;
    engine::ref<InGameGUI> hud = gui;
    int mission_coins = gui->total_coins;
    AdEmpty::offer_reward(offer, [world, self_ref, hud, mission_coins] {
        double_coins* button = self_ref.get();
        InGameGUI* shown = hud.get();
        if (!button || !shown) {
            engine::log("double_coins: the mission has gone; its " + std::to_string(mission_coins) +
                        " coins are paid again without the panel");
            mission_util::add_stored_coins(*world, mission_coins);
            return;
        }
        // Tested again because credited may have changed between the press and the answer.
        if (button->credited) return;
        button->credited = true;
        shown->reward_video_add_coins();
        button->owner().set_active(false);
    });
}

}  // namespace game
