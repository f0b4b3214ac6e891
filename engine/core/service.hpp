#pragma once
// Engine services (physics, navigation, animation, audio, input, UI, rendering, platform)
// plug into the frame through these hooks; the world calls them in the order they were added.

namespace engine {

class world;

class service {
public:
    virtual ~service() = default;
    virtual void begin_frame() {}          // 1. platform events and input
    virtual void physics_step(float) {}    // 3. after the behaviours' physics-step hooks: simulate, contacts
    virtual void advance() {}              // 6. animation, navigation agents, audio
    virtual void interface_pass() {}       // 6. UI events, before the behaviours' interface hooks
    virtual void render() {}               // 7. drawing (desktop and screenshots)
    virtual void end_frame() {}            // 8. after removals
    virtual void scene_unloading() {}      // before a scene's objects are removed
};

}  // namespace engine
