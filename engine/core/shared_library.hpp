#pragma once
// A system library opened at run time instead of at the program's start, for what only some runs
// need (a window, a sound card, a web request): a run without them neither loads it nor the many
// libraries it brings. It stays open for the life of the process, since its own threads and
// handlers may outlive whoever opened it.

#include <initializer_list>
#include <string>

namespace engine {

class shared_library {
public:
    // Opens the first of the file names that loads.
    explicit shared_library(std::initializer_list<const char*> file_names);

    bool loaded() const { return handle_ != nullptr; }
    // Why it did not load, or the last function it lacked.
    const std::string& error() const { return error_; }

    // Sets `function` to the library's function of that name; false (and null) when it has none.
    template <class Function>
    bool find(Function& function, const char* name) {
        function = reinterpret_cast<Function>(symbol(name));
        return function != nullptr;
    }

private:
    void* symbol(const char* name);

    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace engine
