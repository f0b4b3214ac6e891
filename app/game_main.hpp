#pragma once
// The game's whole run from a command line: the desktop's main() and the phone's SDL_main (which
// gets the activity's arguments, and brings the activity as the host) both call it. See README.md for the flags.

#include <functional>
#include <memory>

namespace engine {
class host;
class world;
}  // namespace engine

namespace app {

// Makes the host the game's host calls reach; without one, the desktop's own.
using host_maker = std::function<std::unique_ptr<engine::host>(engine::world&)>;

int game_main(int argc, char** argv, const host_maker& make_host = {});

}  // namespace app
