/*
 * Converts texts between UTF-8 and UTF-16 one code point at a time, and builds method signatures
 * and log texts for pending exceptions.
 */
#include "engine/platform/jni_text.hpp"

#include <cstdint>

#include "engine/core/utf8.hpp"

namespace engine::jni {

jstring java_string(JNIEnv* env, std::string_view text) {
    std::u16string units;
    // A UTF-8 text never needs more UTF-16 units than it has bytes, so this is enough room.
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t cp = utf8::next_code_point(text, i);
        if (cp < 0x10000) {
            units.push_back(static_cast<char16_t>(cp));
        } else {
            // Beyond the basic plane a code point becomes two units of ten bits each: 0x1F600
            // leaves 0xF600, whose halves 0x3D and 0x200 give 0xD83D and 0xDE00.
            cp -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        }
    }
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string game_text(JNIEnv* env, jstring s) {
    if (!s) return {};
    const jsize n = env->GetStringLength(s);
    const jchar* units = env->GetStringChars(s, nullptr);
    std::string out;
    if (!units) return out;
    out.reserve(static_cast<std::size_t>(n));
    for (jsize i = 0; i < n; ++i) {
        std::uint32_t u = units[i];
        // The bound on i is tested before the next unit is read; the ++i below then consumes the
        // second half of the pair.
        const bool pair = u >= 0xD800 && u < 0xDC00 && i + 1 < n && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000;
        if (pair) u = 0x10000 + ((u - 0xD800) << 10) + (units[++i] - 0xDC00u);
        utf8::append(out, u);  // a lone surrogate becomes a replacement mark
    }
    env->ReleaseStringChars(s, units);
    return out;
}

// The exception is cleared first because JNI forbids most calls while one is pending. If toString
// throws or returns null, the general text stays, and the second clear removes the new exception.
std::string take_exception(JNIEnv* env) {
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string what = "a Java exception";
    if (!thrown) return what;
    jclass throwable = env->FindClass("java/lang/Throwable");
    jmethodID to_string = throwable ? env->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
    if (to_string) {
        auto text = static_cast<jstring>(env->CallObjectMethod(thrown, to_string));
        if (!env->ExceptionCheck() && text) what = game_text(env, text);
        if (text) env->DeleteLocalRef(text);
    }
    env->ExceptionClear();
    if (throwable) env->DeleteLocalRef(throwable);
    env->DeleteLocalRef(thrown);
    return what;
}

std::string signature(std::size_t texts, std::string_view result) {
    std::string sig = "(";
    for (std::size_t i = 0; i < texts; ++i) sig += "Ljava/lang/String;";
    return sig + ")" + std::string(result);
}

}  // namespace engine::jni
