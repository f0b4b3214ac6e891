#pragma once
// The bridge to the host application (the Android activity, or a stand-in): the game calls a
// host method by name with text arguments; messages from the host arrive from any thread and
// are delivered as named messages to the bridge's receiver object on the game thread.

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/service.hpp"

namespace engine {

class world;

// What sits on the other side of the bridge.
class host_bridge;

class host {
public:
    virtual ~host() = default;
    virtual void call(std::string_view method, const std::vector<std::string>& args) = 0;
    // Once a frame on the game thread, before the host's messages are delivered.
    virtual void tick(host_bridge& /*bridge*/) {}
    // Whether a purchase service answers the game's purchase requests (the phone's does; the
    // desktop's stand-in has none, so its paid offers read as not available).
    virtual bool sells() const { return true; }
    // Whether the host's side has a class of this name (on the phone a Java class, in JNI's
    // slash form), and whether a static field of it holds an object. A host with no classes of
    // its own (the desktop's, headless) answers no, as a phone without the class would.
    virtual bool has_class(std::string_view /*name*/) { return false; }
    virtual bool has_static_object(std::string_view /*class_name*/, std::string_view /*field*/) { return false; }
};

// Logs every call and answers nothing: the plain desktop and headless host.
class logging_host : public host {
public:
    void call(std::string_view method, const std::vector<std::string>& args) override;
    bool sells() const override { return false; }
};

// For tests: records calls; answers are posted by the test.
class scripted_host : public host {
public:
    struct call_record { std::string method; std::vector<std::string> args; };
    void call(std::string_view method, const std::vector<std::string>& args) override;
    const std::vector<call_record>& calls() const { return calls_; }

private:
    std::vector<call_record> calls_;
};

class host_bridge : public service {
public:
    host_bridge(world& w, std::unique_ptr<engine::host> h);

    void call(std::string_view method, const std::vector<std::string>& args = {});
    // The object whose behaviours receive the host's messages.
    void set_receiver(handle receiver) { receiver_ = receiver; }
    handle receiver() const { return receiver_; }
    // Thread-safe: queues a named message (with an optional text argument) from the host.
    void post_from_host(std::string message, std::string argument = {});
    void begin_frame() override;
    engine::host& host() { return *host_; }

private:
    world& world_;
    std::unique_ptr<engine::host> host_;
    handle receiver_;
    std::mutex mutex_;
    std::vector<std::pair<std::string, std::string>> inbox_;
};

}  // namespace engine
