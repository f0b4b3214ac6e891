/*
 * Tries each file name in turn and keeps the first library that opens, then looks up functions in
 * it by name.
 */
#include "engine/core/shared_library.hpp"

#include <dlfcn.h>

namespace engine {

shared_library::shared_library(std::initializer_list<const char*> file_names) {
    for (const char* file : file_names) {
        handle_ = dlopen(file, RTLD_NOW | RTLD_LOCAL);
        if (handle_) {
            // Forgets failures of earlier names.
            error_.clear();
            return;
        }
        const char* why = dlerror();
        error_ = why ? why : std::string(file) + " could not be loaded";
    }
}

void* shared_library::symbol(const char* name) {
    void* found = handle_ ? dlsym(handle_, name) : nullptr;
    // Without a library, the loading error is kept.
    if (!found && handle_) error_ = std::string("the library has no ") + name;
    return found;
}

}  // namespace engine
