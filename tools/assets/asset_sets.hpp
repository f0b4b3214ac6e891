#pragma once
// The game's generated sounds, grouped as the manifest lists them.

#include <string>
#include <vector>

#include "tools/assets/synth.hpp"

namespace sniper::assets {

struct generated {
    std::string name;  // the clip name the game asks for, and the file's stem
    std::string kind;  // "effect", "loop", "music" or "voice"
    sound audio;
};

// Rifle, launcher, vehicles, birds, impacts and interface sounds.
std::vector<generated> make_effects();
// The calm and the action track, each a seamless loop.
std::vector<generated> make_music();

}  // namespace sniper::assets
