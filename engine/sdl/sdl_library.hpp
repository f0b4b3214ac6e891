#pragma once
// SDL2's functions that the desktop window, the sound output and the clipboard call. On the
// desktop SDL is opened the first time one of them is needed, so a run without a window or sound
// (the headless game, the tests) never loads SDL and the display and sound libraries it brings;
// the phone links it, and its table points at the linked functions.

#include <SDL.h>

namespace engine {

#define SNIPER_SDL_FUNCTIONS(F)                                                                     \
    F(InitSubSystem) F(QuitSubSystem) F(GetError) F(SetError) F(SetHint) F(getenv)                \
    F(GetCurrentVideoDriver) F(CreateWindow) F(DestroyWindow) F(GetWindowSize)                    \
    F(SetWindowFullscreen) F(PollEvent) F(GetPerformanceCounter) F(GetPerformanceFrequency)       \
    F(GL_SetAttribute) F(GL_CreateContext) F(GL_DeleteContext) F(GL_SetSwapInterval)              \
    F(GL_GetDrawableSize) F(GL_SwapWindow) F(OpenAudioDevice) F(PauseAudioDevice)                 \
    F(CloseAudioDevice) F(SetClipboardText)

struct sdl_functions {
#define SNIPER_SDL_POINTER(name) decltype(&::SDL_##name) name = nullptr;
    SNIPER_SDL_FUNCTIONS(SNIPER_SDL_POINTER)
#undef SNIPER_SDL_POINTER
};

// SDL's functions, its library opened on the first call; null when it cannot be opened or lacks
// one of them, with why in sdl_error().
const sdl_functions* sdl();
const char* sdl_error();

}  // namespace engine
