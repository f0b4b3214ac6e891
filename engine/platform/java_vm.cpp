/*
 * Starts a Java VM inside the process and calls static Java methods that take and return text.
 * start keeps the VM in g_vm and hands it out as an opaque pointer, which the caller passes to
 * call. Failures are logged or give an empty string.
 */
#include "engine/platform/java_vm.hpp"

#include <jni.h>

#include "engine/core/log.hpp"
#include "engine/platform/jni_text.hpp"

namespace engine::java_vm {

namespace {
JavaVM* g_vm = nullptr;

JNIEnv* env_of(JavaVM* vm) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
    // A thread unknown to the VM is attached on first use and stays attached.
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    return env;
}
}  // namespace

void* start(const std::string& class_path, const std::vector<std::string>& options) {
    // A second start returns the running VM and ignores its arguments.
    if (g_vm) return g_vm;
    std::vector<std::string> texts{"-Djava.class.path=" + class_path};
    texts.insert(texts.end(), options.begin(), options.end());
    std::vector<JavaVMOption> jvm_options(texts.size());
    // The options point into texts, so it must be complete by now and outlive JNI_CreateJavaVM.
    for (std::size_t i = 0; i < texts.size(); ++i) jvm_options[i].optionString = texts[i].data();
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(jvm_options.size());
    args.options = jvm_options.data();
    args.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        g_vm = nullptr;
        log("java vm: cannot start with class path " + class_path);
    }
    return g_vm;
}

std::string call(void* vm, std::string_view class_name, std::string_view method, const std::vector<std::string>& args) {
    JNIEnv* env = vm ? env_of(static_cast<JavaVM*>(vm)) : nullptr;
    if (!env) return {};
    std::string out;
    // Room for one reference per argument plus a few for the class and result; PopLocalFrame
    // releases them together, which matters on a native thread that never returns to Java.
    env->PushLocalFrame(static_cast<jint>(args.size()) + 4);
    const std::string cls_name(class_name), name(method);
    jclass cls = env->FindClass(cls_name.c_str());
    jmethodID id = cls ? env->GetStaticMethodID(cls, name.c_str(), jni::signature(args.size(), "Ljava/lang/String;").c_str()) : nullptr;
    if (id) {
        std::vector<jvalue> values(args.size());
        for (std::size_t i = 0; i < args.size(); ++i) values[i].l = jni::java_string(env, args[i]);
        auto result = static_cast<jstring>(env->CallStaticObjectMethodA(cls, id, values.data()));
        if (!env->ExceptionCheck()) out = jni::game_text(env, result);
    }
    // Also reports a class or method that was not found, since those lookups leave an exception
    // pending.
    if (env->ExceptionCheck()) log("java vm: " + cls_name + "." + name + ": " + jni::take_exception(env));
    env->PopLocalFrame(nullptr);
    return out;
}

}  // namespace engine::java_vm
