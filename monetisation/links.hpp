#pragma once
// The outward addresses: the store page the rate buttons open, the developer page of the
// more-games buttons, the privacy and social pages. The set is chosen for the store the build is
// made for; the chosen addresses are class-wide, so they outlive the scene. Every address opens
// only through the platform's opener, which takes web and store-page addresses alone.

#include <string>
#include <string_view>

#include "engine/core/behaviour.hpp"

namespace engine {
class world;
}

namespace game {

enum class game_for { android = 0, amazon = 1 };

class links : public engine::behaviour_of<links> {
public:
    static constexpr const char* type_name = "links";
    static constexpr const char* cannot_open = "OPEN IN A BROWSER:";  // the notice, then the address

    game_for plate_form = game_for::android;
    std::string android_app_link = "https://play.google.com/store/apps/details?id=com.sniperstrike.sniper";
    std::string android_more_games = "https://play.google.com/store/apps/developer?id=Sniper+Strike+Studio";
    std::string ios_rate_app = "1000000000";
    std::string ios_more_app = "1000000000";
    std::string amazon_app_link = "https://www.amazon.com/gp/mas/dl/android?p=com.sniperstrike.sniper";
    std::string amazon_more_games = "https://www.amazon.com/gp/mas/dl/android?p=com.sniperstrike.sniper&showAll=1";
    std::string ios_link_form = "itms-apps://itunes.apple.com/app/id";

    static inline std::string rate_us_link;
    static inline std::string more_games_link;
    static inline std::string more_games_link1 = "https://play.google.com/store/apps/details?id=com.sniperstrike.commando";
    static inline std::string privacy_link = "https://sniperstrike.example/privacy";
    static inline std::string fb_link = "https://www.facebook.com/sniperstrikestudio";

    void awake() override;
    void start() override { choose_for_store(); }

    // Opens `address` through the platform's opener (a log line when it is refused).
    static void open(engine::world& w, std::string_view address);

private:
    void choose_for_store();
};

}  // namespace game
