/*
 * Maps the banner message names to their handlers through one table, built on first use and shared
 * by later calls. The handlers are empty, so a message ends there.
 */
#include "monetisation/fb_ads_implmentation.hpp"

namespace game {

const engine::message_table& fb_ads_implmentation::message_table_of() {
    using engine::receive;
    static const engine::message_table table{
        receive<&fb_ads_implmentation::request_fb_banner>("request_fb_banner"),
        receive<&fb_ads_implmentation::show_fb_banner>("show_fb_banner"),
        receive<&fb_ads_implmentation::remove_fb_banner>("remove_fb_banner"),
        receive<&fb_ads_implmentation::admob_captured_banner>("admob_captured_banner"),
    };
    return table;
}

}  // namespace game
