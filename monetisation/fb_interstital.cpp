/*
 * Gives the interstitial messages a receiver: the table pairs each name with an empty handler and,
 * as a function-local static, is built once at first use.
 */
#include "monetisation/fb_interstital.hpp"

namespace game {

const engine::message_table& fb_interstital::message_table_of() {
    using engine::receive;
    static const engine::message_table table{
        receive<&fb_interstital::show_fb_cpm_ins>("show_fb_cpm_ins"),
        receive<&fb_interstital::request_fb_cpm_ins>("request_fb_cpm_ins"),
        receive<&fb_interstital::show_fb_fill_ins>("show_fb_fill_ins"),
        receive<&fb_interstital::request_fb_fill_ins>("request_fb_fill_ins"),
    };
    return table;
}

}  // namespace game
