#pragma once
// A Java VM inside this process, for the JNI host's tests and benchmarks, which have no phone
// to run on: started once with a class path, and a way to call a class's static String methods.
// A process holds one VM at most, so a second start returns the first.

#include <string>
#include <string_view>
#include <vector>

namespace engine::java_vm {

// The VM (an opaque JavaVM*), or null with a log line when it cannot start.
void* start(const std::string& class_path, const std::vector<std::string>& options = {});

// static String METHOD(String...) on the class (slash form), from the calling thread; a missing
// class or method, or a Java exception: an empty text and a log line.
std::string call(void* vm, std::string_view class_name, std::string_view method, const std::vector<std::string>& args = {});

}  // namespace engine::java_vm
