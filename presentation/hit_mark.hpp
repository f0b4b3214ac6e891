#pragma once
// What a wound shows on a soldier, beside his health bar (it hears the same "change_health"):
// each time his health drops, a spray of blood bursts from his chest across the line of sight
// and a dark patch stays on his chest for a few seconds, fading over its last ones. The patch
// goes with him when he is removed. All in game time, so both wait in a pause and slow down in a
// kill-cam; nothing here draws a random number.

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/messages/message.hpp"

namespace game {

class hit_mark : public engine::behaviour_of<hit_mark> {
public:
    static constexpr const char* type_name = "hit_mark";

    engine::handle wound;  // the patch on his chest, hidden until he is hit
    engine::handle spray;  // the drops flung out at each wound, hidden between wounds
    float wound_seconds = 4.0f;
    float fade_seconds = 1.5f;  // the last part of `wound_seconds`
    float spray_seconds = 0.4f;

    void start() override;
    void update() override;

    void change_health(int health);

    static const engine::message_table& message_table_of();

private:
    struct drop {
        engine::handle part;
        engine::vec3 at, size;
    };
    void show_wound();
    void show_spray();
    void fling(float share);
    void tint_wound(float opacity);

    int health_ = 100;
    float wound_age_ = -1;  // seconds since the last wound; below 0: none showing
    float spray_age_ = -1;
    struct tinted {
        engine::handle part;
        engine::color colour;
    };
    std::vector<tinted> patches_;  // the wound's parts in their own colours
    std::vector<drop> drops_;
};

}  // namespace game
