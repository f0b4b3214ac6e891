#pragma once
// A button binding: a target object, an operation name and an optional argument set in the
// scene. Firing it sends the named message, as any other send.

#include <string_view>

#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"

namespace engine {

struct binding {
    handle target;
    name_id op;
    stored_arg arg;

    binding() = default;
    binding(handle t, std::string_view operation) : target(t), op(intern(operation)) {}
    binding(handle t, std::string_view operation, const message_arg& a) : target(t), op(intern(operation)), arg(a) {}
    // Sends the message; a missing target is a log line.
    void fire() const;
};

}  // namespace engine
