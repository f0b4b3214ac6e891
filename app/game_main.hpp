#pragma once
// The game's whole run from a command line: the desktop's main() and the phone's SDL_main (which
// gets the activity's arguments) both call it. See README.md for the flags.

namespace app {

int game_main(int argc, char** argv);

}  // namespace app
