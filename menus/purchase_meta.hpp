#pragma once
// What a store button sells: the items in its pack and its price, shown on its label.

#include "engine/core/behaviour.hpp"
#include "engine/ui/text.hpp"

namespace game {

class purchase_meta : public engine::behaviour_of<purchase_meta> {
public:
    static constexpr const char* type_name = "purchase_meta";

    int number_of_items = 1;
    int price = 0;
    engine::ref<engine::text> text_label;

    void start() override;
};

}  // namespace game
