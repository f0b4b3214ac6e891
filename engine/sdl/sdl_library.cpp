/*
 * Fills one table of SDL function pointers on first use, from linked symbols or a library opened
 * at run time, and hands it out only when complete.
 */
#include "engine/sdl/sdl_library.hpp"

#include <string>

#include "engine/core/shared_library.hpp"

namespace engine {
namespace {

struct loaded_sdl {
    sdl_functions functions;
    std::string error;
    bool complete = false;

    loaded_sdl() {
#if defined(SNIPER_LINKED_SDL)
#define SNIPER_SDL_LINKED(name) functions.name = &::SDL_##name;
        SNIPER_SDL_FUNCTIONS(SNIPER_SDL_LINKED)
#undef SNIPER_SDL_LINKED
        complete = true;
#else
        static shared_library library({"libSDL2-2.0.so.0", "libSDL2.so"});
        complete = library.loaded();
// The && stops the lookups at the first missing function, and one miss makes sdl() return null.
#define SNIPER_SDL_FIND(name) complete = complete && library.find(functions.name, "SDL_" #name);
        SNIPER_SDL_FUNCTIONS(SNIPER_SDL_FIND)
#undef SNIPER_SDL_FIND
        if (!complete) error = "SDL2 could not be loaded: " + library.error();
#endif
    }
};

const loaded_sdl& loaded() {
    // Built once, even when threads race here; a failed load is not retried.
    static const loaded_sdl once;
    return once;
}

}  // namespace

const sdl_functions* sdl() { return loaded().complete ? &loaded().functions : nullptr; }

const char* sdl_error() { return loaded().error.c_str(); }

}  // namespace engine
