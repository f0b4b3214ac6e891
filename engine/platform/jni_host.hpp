#pragma once
// The phone's host: the game's host calls go by name to the Java activity through JNI, and the
// activity's answers come back through its static native method (a message name and one text),
// from whatever Java thread sends them. They wait in a queue until the next frame start, when
// the bridge delivers them on the game thread; frames run while the game is paused, so an
// answer that comes during a pause is delivered at the next frame all the same.
//
// A call finds the running activity in a static field of the activity's class and its method by
// name, with one String parameter for each text and no result. A method the class lacks, a Java
// exception, no activity or no Java VM are log lines; the game goes on as if the call was made.
// No JNI type shows here: the VM is passed as an opaque pointer.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/host_bridge.hpp"

namespace engine {

// Where the host's methods live on the Java side; class names in JNI's slash form.
struct jni_host_names {
    std::string activity_class;  // its static field below holds the running activity
    std::string activity_field;
    std::string native_method;   // static native void NAME(String message, String argument)
    // Methods called on a class of their own (a plug-in's static method) instead of the activity.
    struct static_method {
        std::string method;
        std::string class_name;
    };
    std::vector<static_method> static_methods;
};

class jni_host : public host {
public:
    // java_vm: the process's JavaVM; null makes every call a log line.
    jni_host(void* java_vm, jni_host_names names);
    ~jni_host() override;
    jni_host(const jni_host&) = delete;
    jni_host& operator=(const jni_host&) = delete;

    void call(std::string_view method, const std::vector<std::string>& args) override;
    void tick(host_bridge& bridge) override;  // hands the queued answers to the bridge
    bool has_class(std::string_view name) override;
    // Read through Java's reflection, so the field may be of any class; public fields only.
    bool has_static_object(std::string_view class_name, std::string_view field) override;

    // The activity's class was found and its native method now reaches this host.
    bool listening() const;

    // The Java VM that loaded the library holding the game (seen by JNI_OnLoad), or null.
    static void* loaded_vm();

    struct state;

private:
    std::unique_ptr<state> state_;
};

}  // namespace engine
