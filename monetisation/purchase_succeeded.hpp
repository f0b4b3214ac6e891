#pragma once
// The store's purchase receiver on the advertising bridge: it keeps whether advertising was
// bought away ("ads_bought") and pays coins granted by a purchase, telling the scene on the
// screen (the HUD in the mission, the main camera in the menu) with "coins_increased". The
// shop's own callbacks do nothing in this build.

#include "engine/core/behaviour.hpp"
#include "engine/messages/message.hpp"

namespace game {

class purchase_succeeded : public engine::behaviour_of<purchase_succeeded> {
public:
    static constexpr const char* type_name = "purchase_succeeded";

    static inline bool should_show_ads = true;
    int scene_no = 0;  // the index of the scene on the screen when coins were last paid

    void awake() override;
    void set_coins_value(int amount);
    void ads_purchased_CB() {}
    void coins1PurchaseSuccessCb() {}
    void coins2PurchaseSuccessCb() {}
    void coins3PurchaseSuccessCb() {}
    void coins4PurchaseSuccessCb() {}

    static const engine::message_table& message_table_of();
};

}  // namespace game
