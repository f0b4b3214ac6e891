/*
 * Passes the game's named calls to the host it was given and brings the host's messages back in.
 * Messages are queued under a mutex, and once a frame the host ticks, the queue is emptied and
 * each entry is sent through the world to the receiver object.
 */
#include "engine/platform/host_bridge.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {

namespace {
std::string describe(std::string_view method, const std::vector<std::string>& args) {
    std::string line = "host call " + std::string(method) + "(";
    for (std::size_t i = 0; i < args.size(); ++i) line += (i ? ", \"" : "\"") + args[i] + "\"";
    return line + ")";
}
}  // namespace

void logging_host::call(std::string_view method, const std::vector<std::string>& args) { log_debug(describe(method, args)); }

void scripted_host::call(std::string_view method, const std::vector<std::string>& args) {
    calls_.push_back({std::string(method), args});
}

host_bridge::host_bridge(world& w, std::unique_ptr<engine::host> h) : world_(w), host_(std::move(h)) {
    // A null host is replaced here, so the other methods use host_ unchecked.
    if (!host_) host_ = std::make_unique<logging_host>();
}

void host_bridge::call(std::string_view method, const std::vector<std::string>& args) { host_->call(method, args); }

void host_bridge::post_from_host(std::string message, std::string argument) {
    std::lock_guard lock(mutex_);
    inbox_.emplace_back(std::move(message), std::move(argument));
}

void host_bridge::begin_frame() {
    // Ticked without the lock, because a host may post from its tick; what it posts goes out this
    // same frame.
    host_->tick(*this);
    std::vector<std::pair<std::string, std::string>> messages;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole queue keeps the lock off during delivery; a message posted meanwhile
        // waits for the next frame.
        messages.swap(inbox_);
    }
    for (auto& [name, arg] : messages) {
        object* target = receiver_.get();
        if (!target) {
            log("host message \"" + name + "\" has no receiver object");
            continue;
        }
        // Every host message carries its text, empty or not: a receiver that reads one gets
        // an empty text rather than no call at all.
        world_.send(*target, intern(name), message_arg(std::string_view(arg)));
    }
}

}  // namespace engine
