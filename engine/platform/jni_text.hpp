#pragma once
// Texts across JNI: Java strings are UTF-16 and the game's texts UTF-8. JNI's own "UTF" calls
// speak a modified UTF-8 that differs outside the basic plane (and Android's checks abort on
// the difference), so the engine converts itself.

#include <jni.h>

#include <string>
#include <string_view>

namespace engine::jni {

jstring java_string(JNIEnv* env, std::string_view text);  // a local reference
std::string game_text(JNIEnv* env, jstring s);            // null: an empty text
// The signature of a method taking `texts` Strings and returning `result` (void by default).
std::string signature(std::size_t texts, std::string_view result = "V");
std::string take_exception(JNIEnv* env);                  // the pending exception's toString(), cleared

}  // namespace engine::jni
