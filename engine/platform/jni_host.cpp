/*
 * Carries the game's calls into Java and Java's messages back. The constructor looks up the
 * configured classes and registers a native method; a call then finds its Java method by name and
 * number of texts, keeps the result, and invokes it on a class or on the activity held in a static
 * field. In the other direction the native method queues messages under a mutex from the calling
 * Java thread, and tick hands them to the bridge. Java objects kept between calls are global
 * references, which the destructor deletes.
 */
#include "engine/platform/jni_host.hpp"

#include <jni.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/platform/jni_text.hpp"

namespace {
JavaVM* g_loaded_vm = nullptr;
}  // namespace

// Called by the Java VM when it loads the library that holds the game.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    g_loaded_vm = vm;
    return JNI_VERSION_1_6;
}

namespace engine {

using jni::game_text;
using jni::java_string;
using jni::signature;
using jni::take_exception;

namespace {

std::string describe(std::string_view method, std::size_t texts) {
    return std::string(method) + "(" + std::to_string(texts) + (texts == 1 ? " text)" : " texts)");
}

}  // namespace

struct jni_host::state {
    struct method_key {
        std::string name;
        std::size_t texts;
    };
    // Orders by name, then by number of texts, so one name with one text and with two has separate
    // entries. Being transparent, it lets find search with a key_view and build no string when the
    // entry exists.
    struct key_less {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const std::string_view an = a.name, bn = b.name;
            return an < bn || (an == bn && a.texts < b.texts);
        }
    };
    struct key_view {
        std::string_view name;
        std::size_t texts;
    };
    struct method {
        bool is_static = false;  // a plug-in's static method, called on its own class
        jclass owner = nullptr;  // the class it is looked up on
        jmethodID id = nullptr;  // null: no such class or method
    };
    struct pending {
        std::string message, argument;
        std::string fault;  // a log line for the game thread instead of a message
    };

    JavaVM* vm = nullptr;
    jni_host_names names;
    jclass activity_class = nullptr;  // global references
    jfieldID activity_field = nullptr;
    // A class that was not found stays here as null, so its methods resolve to nothing and the
    // missing class is logged once at binding.
    std::map<std::string, jclass, std::less<>> static_classes;
    std::map<method_key, method, key_less> methods;
    bool listening = false;
    std::thread::id attached_thread;  // the thread this host attached to the VM, if any

    // Guards the inbox alone. The method cache has no lock, so host calls must not run on two
    // threads at once.
    std::mutex inbox_mutex;
    std::vector<pending> inbox;

    JNIEnv* env() {
        if (!vm) return nullptr;
        JNIEnv* e = nullptr;
        // Succeeds when the thread already belongs to the VM; such a thread was not attached here
        // and is not marked for detaching.
        if (vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) == JNI_OK) return e;
#ifdef __ANDROID__
        if (vm->AttachCurrentThread(&e, nullptr) != JNI_OK) return nullptr;
#else
        if (vm->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) != JNI_OK) return nullptr;
#endif
        attached_thread = std::this_thread::get_id();
        return e;
    }

    jclass global_class(JNIEnv* e, const std::string& name) {
        jclass local = e->FindClass(name.c_str());
        if (!local) {
            e->ExceptionClear();
            log("host: Java class " + name + " not found");
            return nullptr;
        }
        // A local reference ends with its native frame, so the class is kept through a global one
        // that later calls can use.
        auto global = static_cast<jclass>(e->NewGlobalRef(local));
        e->DeleteLocalRef(local);
        return global;
    }

    void post(pending p) {
        std::lock_guard lock(inbox_mutex);
        inbox.push_back(std::move(p));
    }

    const method* find(JNIEnv* e, std::string_view name, std::size_t texts);
    void bind(JNIEnv* e);
};

namespace {

// nativeSendToGame reaches the host the game runs with; there is one per process.
std::mutex g_live_mutex;
jni_host::state* g_live = nullptr;

void JNICALL send_to_game(JNIEnv* env, jclass, jstring message, jstring argument) {
    jni_host::state::pending p;
    p.message = game_text(env, message);
    p.argument = game_text(env, argument);  // null arrives as an empty text
    // A null name also reads as empty and cannot be delivered, so the message becomes a fault that
    // tick logs.
    if (p.message.empty()) p.fault = "host message with no name dropped (argument \"" + p.argument + "\")";
    std::lock_guard lock(g_live_mutex);
    if (g_live) g_live->post(std::move(p));
}

}  // namespace

void jni_host::state::bind(JNIEnv* e) {
    // Several methods may share a class; the check avoids a second global reference that the map
    // would not keep and nothing would delete. These classes come before the activity's, so static
    // methods still work when the activity class is missing.
    for (const auto& s : names.static_methods)
        if (!static_classes.contains(s.class_name)) static_classes.emplace(s.class_name, global_class(e, s.class_name));
    activity_class = global_class(e, names.activity_class);
    if (!activity_class) return;
    // JNI wants the field's type as a signature: a class a/B gives La/B;.
    activity_field = e->GetStaticFieldID(activity_class, names.activity_field.c_str(),
                                         ("L" + names.activity_class + ";").c_str());
    // Not fatal: the native method is still registered, so messages can arrive, while calls meant
    // for the activity end in a log line.
    if (!activity_field) {
        e->ExceptionClear();
        log("host: " + names.activity_class + " has no static field " + names.activity_field);
    }
    // Two Strings and no result, matching what send_to_game takes after the environment and the
    // class.
    const std::string native_sig = signature(2);
    JNINativeMethod native{const_cast<char*>(names.native_method.c_str()), const_cast<char*>(native_sig.c_str()),
                           reinterpret_cast<void*>(&send_to_game)};
    if (e->RegisterNatives(activity_class, &native, 1) != JNI_OK) {
        log("host: cannot register " + names.native_method + ": " + take_exception(e));
        return;
    }
    listening = true;
}

const jni_host::state::method* jni_host::state::find(JNIEnv* e, std::string_view name, std::size_t texts) {
    // Failed lookups are cached too, with a null id, so a missing method costs one search in Java
    // and not one for each call.
    if (auto it = methods.find(key_view{name, texts}); it != methods.end()) return &it->second;
    method m{false, activity_class, nullptr};
    const std::string sig = signature(texts);
    const std::string method_name(name);
    for (const auto& s : names.static_methods) {
        if (s.method != name) continue;
        auto it = static_classes.find(s.class_name);
        // If the class was not found the owner is null, the lookup below is skipped and the id
        // stays null, which call reports as not found.
        m = {true, it == static_classes.end() ? nullptr : it->second, nullptr};
    }
    if (m.owner) {
        m.id = m.is_static ? e->GetStaticMethodID(m.owner, method_name.c_str(), sig.c_str())
                           : e->GetMethodID(m.owner, method_name.c_str(), sig.c_str());
        // A failed lookup leaves a Java exception pending, and most JNI functions may not be
        // called until it is cleared.
        if (!m.id) e->ExceptionClear();
    }
    // Map entries do not move when others are added, so the returned pointer stays good.
    return &methods.emplace(method_key{method_name, texts}, m).first->second;
}

jni_host::jni_host(void* java_vm, jni_host_names names) : state_(std::make_unique<state>()) {
    state_->vm = static_cast<JavaVM*>(java_vm);
    state_->names = std::move(names);
    JNIEnv* e = state_->env();
    if (!e) {
        log("host: no Java VM; host calls go nowhere");
        return;
    }
    state_->bind(e);
    std::lock_guard lock(g_live_mutex);
    // The newest host takes over the incoming messages; an older one's destructor then leaves the
    // pointer alone.
    g_live = state_.get();
}

jni_host::~jni_host() {
    {
        // Done before anything is released: once the lock is gained no Java thread is still
        // posting, and later ones find no host.
        std::lock_guard lock(g_live_mutex);
        if (g_live == state_.get()) g_live = nullptr;
    }
    // This may attach the current thread, which then counts as the attached one and is detached at
    // the end. Detaching comes last because the environment is of no use after it.
    JNIEnv* e = state_->env();
    if (!e) return;
    if (state_->activity_class) e->DeleteGlobalRef(state_->activity_class);
    for (auto& [name, cls] : state_->static_classes)
        if (cls) e->DeleteGlobalRef(cls);
    if (state_->attached_thread == std::this_thread::get_id()) state_->vm->DetachCurrentThread();
}

bool jni_host::listening() const { return state_->listening; }

void* jni_host::loaded_vm() { return g_loaded_vm; }

void jni_host::call(std::string_view method, const std::vector<std::string>& args) {
    JNIEnv* e = state_->env();
    if (!e) {
        log("host call " + describe(method, args.size()) + ": no Java VM");
        return;
    }
    const state::method* m = state_->find(e, method, args.size());
    if (!m->id) {
        log("host method " + describe(method, args.size()) + " not found on the Java side");
        return;
    }
    // Every local reference of the call goes with its frame: the game thread never returns to
    // Java, so nothing else would free them.
    if (e->PushLocalFrame(static_cast<jint>(args.size()) + 4) != JNI_OK) {
        log("host call " + std::string(method) + ": " + take_exception(e));
        return;
    }
    std::vector<jvalue> values(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) values[i].l = java_string(e, args[i]);
    // A static method goes to its own class. Otherwise the activity is read from its field at each
    // call, so one that Java has replaced or cleared since is noticed.
    if (m->is_static) {
        e->CallStaticVoidMethodA(m->owner, m->id, values.data());
    } else if (jobject activity = state_->activity_field ? e->GetStaticObjectField(state_->activity_class, state_->activity_field) : nullptr) {
        e->CallVoidMethodA(activity, m->id, values.data());
    } else {
        log("host call " + std::string(method) + ": no host activity");
    }
    // Taken before the frame is popped, so the references made while reading the exception go with
    // it.
    if (e->ExceptionCheck()) log("host call " + std::string(method) + " failed: " + take_exception(e));
    e->PopLocalFrame(nullptr);
}

bool jni_host::has_class(std::string_view name) {
    // Classes bound at the start answer without JNI; one stored as null is searched for again
    // below.
    if (auto it = state_->static_classes.find(name); it != state_->static_classes.end() && it->second) return true;
    if (name == state_->names.activity_class && state_->activity_class) return true;
    JNIEnv* e = state_->env();
    if (!e) return false;
    jclass found = e->FindClass(std::string(name).c_str());
    if (!found) {
        e->ExceptionClear();
        return false;
    }
    e->DeleteLocalRef(found);
    return true;
}

bool jni_host::has_static_object(std::string_view class_name, std::string_view field) {
    JNIEnv* e = state_->env();
    if (!e || e->PushLocalFrame(8) != JNI_OK) return false;
    // Each step only when the one before it raised nothing.
    auto fine = [e] { return !e->ExceptionCheck(); };
    jobject value = nullptr;
    if (jclass owner = e->FindClass(std::string(class_name).c_str()); owner && fine()) {
        // The class is itself a Java object, so getField is called on it. JNI's own field lookup
        // would need the field's exact type, while reflection needs only its name.
        jmethodID get_field = e->GetMethodID(e->GetObjectClass(owner), "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
        jobject reflected = get_field && fine() ? e->CallObjectMethod(owner, get_field, java_string(e, field)) : nullptr;
        jmethodID get = reflected && fine() ? e->GetMethodID(e->GetObjectClass(reflected), "get", "(Ljava/lang/Object;)Ljava/lang/Object;") : nullptr;
        // Field.get ignores its argument for a static field, so null is passed; for an instance
        // field it raises an exception and the answer is no.
        value = get && fine() ? e->CallObjectMethod(reflected, get, static_cast<jobject>(nullptr)) : nullptr;
    }
    const bool found = value && fine();
    // A missing class or field ends here as a plain no. The result is worked out first, because
    // clearing would hide that a step failed.
    e->ExceptionClear();
    e->PopLocalFrame(nullptr);
    return found;
}

void jni_host::tick(host_bridge& bridge) {
    std::vector<state::pending> arrived;
    {
        std::lock_guard lock(state_->inbox_mutex);
        arrived.swap(state_->inbox);
    }
    for (auto& p : arrived) {
        // The bridge ticks the host before it empties its own queue, so a message moved here
        // reaches the receiver in the same frame.
        if (!p.fault.empty()) log(p.fault);
        else bridge.post_from_host(std::move(p.message), std::move(p.argument));
    }
}

}  // namespace engine
