/*
 * Registers the engine's services on a world, in the order in which their work falls within a
 * frame, and picks silent or real output from the headless flag. The platform's functions for
 * opening addresses and copying text are handed to the application service here, so that service
 * needs no platform code.
 */
#include "engine/backend/standard_services.hpp"

#include "engine/anim/animation_system.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/backend/platform_places.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/nav/navigation.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/host_bridge.hpp"
#include "engine/platform/web_client.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

void add_standard_services(world& w, service_options o) {
    if (o.data_dir.empty()) w.add_service<store_service>();
    else w.add_service<store_service>(o.data_dir);
    // 1. events and input, host messages, web answers
    w.add_service<input>(w);
    // The host is a unique_ptr, so ownership moves on and o.host is null from here.
    w.add_service<host_bridge>(w, std::move(o.host));
    w.add_service<web_client>();
    auto& app = w.add_service<application>(w, !o.headless);
    app.set_opener(&open_with_platform);
    app.set_copier(&copy_with_platform);
    // 3. physics steps
    w.add_service<physics_world>(w);
    // 6. animation, navigation, audio, then the interface pass
    w.add_service<animation_system>(w);
    w.add_service<navigation>(w);
    // Headless runs still get a mixer, so code that looks the service up finds one.
    w.add_service<audio_mixer>(w, o.headless ? audio_output::silent : audio_output::system);
    w.add_service<ui_system>(w);
}

}  // namespace engine
