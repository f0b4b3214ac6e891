/*
 * Settles which store addresses the game uses and opens an address on request. Awake first chooses
 * between the Android and Amazon sets by plate_form, then lets a running iOS platform override the
 * choice, so that test must come last. The share text reads the resulting rate address.
 */
#include "monetisation/links.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/application.hpp"
#include "menus/language_changer.hpp"
#include "presentation/notice.hpp"

namespace game {

void links::choose_for_store() {
    if (plate_form == game_for::android) {
        rate_us_link = android_app_link;
        more_games_link = android_more_games;
    } else {
        rate_us_link = amazon_app_link;
        more_games_link = amazon_more_games;
    }
}

void links::awake() {
    choose_for_store();
    if (plate_form == game_for::android) more_games_link1 = android_more_games;
    auto* app = w().service<engine::application>();
    // With plate_form at android on an iOS device, the three addresses set above are all replaced
    // here.
    if (app && app->platform() == engine::platform_kind::ios) {
        rate_us_link = ios_link_form + ios_rate_app;
        more_games_link = ios_link_form + ios_more_app;
        more_games_link1 = ios_link_form + ios_more_app;
    }
}

void links::open(engine::world& w, std::string_view address) {
    auto* app = w.service<engine::application>();
    if (!app) {
        engine::log("links: nothing here opens addresses");
        return;
    }
    // No browser to open it (a desktop without one): the player is told where it is.
    if (!app->open_url(address))
        notice::show(w, language_changer::in_language(cannot_open) + " " + std::string(address));
}

}  // namespace game
