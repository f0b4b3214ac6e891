#pragma once
// What the game reaches on the phone's side by Java name: the host activity's advertising
// methods (called on the activity's static "currentActivity"), the share plug-in's static
// method, and the names the host uses to answer. android/ must carry every one of them; the
// suite parses the Java sources against this list.

#include <string>
#include <string_view>

#include "engine/platform/jni_host.hpp"

namespace game::host_methods {

struct host_method {
    std::string_view name;
    int text_arguments;  // the Java method takes this many String arguments and returns void
};

// Methods of the host activity, one per advertising request.
inline constexpr host_method activity_methods[] = {
    {"ADShowKaiPing", 0},               // splash ad
    {"ADShowBanner", 0},
    {"ADShowNative", 0},                // native ad
    {"ADShowNative_IntervalTime", 0},
    {"ADShowNative_IntervalNumber", 0},
    {"ADShowChaPing", 0},               // interstitial
    {"ADShowQuit", 0},                  // the host's quit dialog
    {"ADShowMobileType", 0},
    {"YinSiZhengCe", 0},                // privacy-policy page
    {"ADShowReward", 1},                // reward video, with the award text
    {"DisableShowBanner", 0},
    {"EnableShowBanner", 0},
    {"DestroyNativeAd", 0},
    {"SignOutOnlyAccount", 0},
    {"MoreExciting", 0},
};

// The class whose static field holds the running activity, in JNI's slash form.
inline constexpr std::string_view player_class = "org/sniper/game/SniperActivity";
inline constexpr std::string_view current_activity_field = "currentActivity";

// The share plug-in: a static method with the handle line, the subject and the text.
inline constexpr std::string_view share_plugin_class = "org/sniper/game/SharePlugin";
inline constexpr host_method share_method = {"share", 3};

// The host's answers, delivered as named messages to the bridge's object, and the native method
// of the activity through which it sends them (a message name and one text).
inline constexpr std::string_view receive_reward = "ReceiveRewardFromAndroid";
inline constexpr std::string_view set_ad_tag = "SetAdTagToTrue";
inline constexpr std::string_view send_to_game = "nativeSendToGame";

// The shared library the activity loads after SDL's, and the one it loads first.
inline constexpr std::string_view game_library = "sniper_android";
inline constexpr std::string_view sdl_library = "SDL2";

// The names above as the phone's JNI host looks them up.
inline engine::jni_host_names jni_names() {
    return {std::string(player_class), std::string(current_activity_field), std::string(send_to_game),
            {{std::string(share_method.name), std::string(share_plugin_class)}}};
}

}  // namespace game::host_methods
