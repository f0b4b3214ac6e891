// sniper: the game on the desktop. See README.md for the flags.
#include "app/game_main.hpp"

int main(int argc, char** argv) { return app::game_main(argc, argv); }
