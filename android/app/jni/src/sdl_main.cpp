// SDL's Android glue starts the game by calling SDL_main in the shared library the activity
// loads; it passes the activity's arguments (the asset folder and the data folder).
#include "app/game_main.hpp"

extern "C" int SDL_main(int argc, char* argv[]) { return app::game_main(argc, argv); }
