#pragma once
// Private to the renderer: the stb single-file libraries are compiled inside our warning flags
// with their own warnings silenced, between these two macros.

#define SNIPER_STB_BEGIN                                                  \
    _Pragma("GCC diagnostic push")                                        \
    _Pragma("GCC diagnostic ignored \"-Wunused-function\"")               \
    _Pragma("GCC diagnostic ignored \"-Wshadow\"")                        \
    _Pragma("GCC diagnostic ignored \"-Wsign-compare\"")                  \
    _Pragma("GCC diagnostic ignored \"-Wmissing-field-initializers\"")
#define SNIPER_STB_END _Pragma("GCC diagnostic pop")
