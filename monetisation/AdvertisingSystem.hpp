#pragma once
// The host activity's advertising methods, called by name through the engine's host bridge:
// splash, banner, native, interstitial and reward videos, the quit dialog and the privacy page.
// A call logs its name and answers nothing; the host answers reward videos with a message.

#include <string_view>

namespace engine {
class world;
}

namespace game {

struct AdvertisingSystem {
    // Logs `log_line` (nothing when empty) and calls host method `method`, with `argument` when
    // one is given. Without a bridge the call is only logged.
    static void host_call(engine::world& w, std::string_view method, std::string_view log_line,
                          std::string_view argument = {}, bool with_argument = false);
    static void call_named(engine::world& w, std::string_view method) { host_call(w, method, method); }

    static void ADShowKaiPing(engine::world& w) { call_named(w, "ADShowKaiPing"); }
    static void ADShowBanner(engine::world& w) { call_named(w, "ADShowBanner"); }
    static void ADShowNative(engine::world& w) { call_named(w, "ADShowNative"); }
    static void ADShowNative_IntervalTime(engine::world& w) { call_named(w, "ADShowNative_IntervalTime"); }
    static void ADShowNative_IntervalNumber(engine::world& w) { call_named(w, "ADShowNative_IntervalNumber"); }
    static void ADShowChaPing(engine::world& w) { call_named(w, "ADShowChaPing"); }
    static void ADShowQuit(engine::world& w) { host_call(w, "ADShowQuit", {}); }
    static void ADShowMobileType(engine::world& w) { call_named(w, "ADShowMobileType"); }
    static void YinSiZhengCe(engine::world& w) { call_named(w, "YinSiZhengCe"); }
    static void ADShowMoreExciting(engine::world& w) { host_call(w, "MoreExciting", "ADShowMoreExciting"); }
    static void ADShowReward(engine::world& w, std::string_view award);
};

}  // namespace game
