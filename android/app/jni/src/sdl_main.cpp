// SDL's Android glue starts the game by calling SDL_main in the shared library the activity
// loads; it passes the activity's arguments (the asset folder and the data folder). The game's
// host is the activity itself, reached through JNI from the Java VM that loaded this library.
#include <memory>

#include "app/game_main.hpp"
#include "engine/platform/jni_host.hpp"
#include "monetisation/host_methods.hpp"

extern "C" int SDL_main(int argc, char* argv[]) {
    return app::game_main(argc, argv, [](engine::world&) -> std::unique_ptr<engine::host> {
        return std::make_unique<engine::jni_host>(engine::jni_host::loaded_vm(), game::host_methods::jni_names());
    });
}
