#pragma once
// What the scope does to a marksman's aim. The view kicks up on a shot by a share of the scope's
// field that keeps the point aimed at inside the inner half of the glass, and settles back
// within settle_time. Between shots the aim drifts in a slow figure-of-eight, wider the more the
// scope magnifies and the more the player is hurt. Holding the breath steadies it for a few
// seconds; the breath then recovers, and meanwhile the aim sways more than at rest.

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/math.hpp"

namespace game::scope_sway {

// The kick.
inline constexpr float settle_time = 0.35f;  // seconds until the kick is under a hundredth
inline constexpr float settled_share = 0.01f;

// The kick of `kick_power` degrees (the plain view's) through a scope of `fov` degrees: scaled
// by the scope's field against the plain one, never more than the plain kick.
inline float zoomed_kick(float kick_power, float fov, float plain_fov) {
    if (plain_fov <= 0) return kick_power;
    return kick_power * std::clamp(fov / plain_fov, 0.0f, 1.0f);
}

// The share of the kick left after `dt` seconds of settling.
inline float kick_left(float dt) { return std::pow(settled_share, std::max(dt, 0.0f) / settle_time); }

// The drift.
inline constexpr float loop_seconds = 5.0f;      // one figure-of-eight, seconds of game time
inline constexpr float base_amplitude = 0.05f;   // degrees, at magnification 1 unhurt
inline constexpr float hurt_growth = 1.0f;       // the drift doubles at 100 damage

// Half the width of the figure-of-eight, in degrees: grows with the root of the magnification
// (the plain field over the scope's) and with the damage taken (armour counts as none).
inline float amplitude(float fov, float plain_fov, float damage) {
    float magnification = fov > 0 ? std::max(plain_fov / fov, 1.0f) : 1.0f;
    float hurt = std::clamp(damage, 0.0f, 100.0f) / 100.0f;
    return base_amplitude * std::sqrt(magnification) * (1.0f + hurt_growth * hurt);
}

// The drift at game time `t`: yaw swings once a loop, pitch twice, half as far.
inline engine::vec2 figure_eight(float t, float amplitude) {
    float phase = t * 2.0f * engine::pi / loop_seconds;
    return {amplitude * std::sin(phase), 0.5f * amplitude * std::sin(2.0f * phase)};
}

// The held breath.
inline constexpr float hold_seconds = 3.0f;
inline constexpr float recover_seconds = 4.0f;
inline constexpr float held_factor = 0.1f;       // of the drift, while held
inline constexpr float winded_factor = 1.8f;     // as the breath is let go, easing back to 1

enum class breath_phase { steady, held, recovering };

class breath {
public:
    // Holds the breath at game time `now`: only from a steady breath.
    bool hold(float now) {
        if (phase(now) != breath_phase::steady) return false;
        held_at_ = now;
        return true;
    }
    breath_phase phase(float now) const {
        float since = now - held_at_;
        if (since < hold_seconds) return breath_phase::held;
        if (since < hold_seconds + recover_seconds) return breath_phase::recovering;
        return breath_phase::steady;
    }
    // What the drift is multiplied by at `now`.
    float factor(float now) const {
        switch (phase(now)) {
            case breath_phase::held: return held_factor;
            case breath_phase::recovering: {
                float left = 1.0f - (now - held_at_ - hold_seconds) / recover_seconds;
                return 1.0f + (winded_factor - 1.0f) * left;
            }
            case breath_phase::steady: break;
        }
        return 1.0f;
    }
    // Seconds of steady aim left (0 unless held).
    float held_left(float now) const { return phase(now) == breath_phase::held ? hold_seconds - (now - held_at_) : 0.0f; }

private:
    float held_at_ = -std::numeric_limits<float>::infinity();
};

}  // namespace game::scope_sway
