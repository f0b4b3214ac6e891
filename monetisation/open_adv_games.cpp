/*
 * Binds the "open_link" message to a handler whose body is empty.
 */
#include "monetisation/open_adv_games.hpp"

namespace game {

const engine::message_table& open_adv_games::message_table_of() {
    static const engine::message_table table{engine::receive<&open_adv_games::open_link>("open_link")};
    return table;
}

}  // namespace game
