#pragma once
// The studio's more-apps endpoint: one plain GET at the first frame; an answer that is an
// address to open (a web or store page, nothing else) becomes the second more-games address.
// Anything else, or a failed fetch, changes nothing.

#include <string>
#include <string_view>

#include "engine/core/behaviour.hpp"

namespace game {

class remote_more_games : public engine::behaviour_of<remote_more_games> {
public:
    static constexpr const char* type_name = "remote_more_games";
    static constexpr std::size_t longest_address = 2048;

    std::string serverUrl = "https://sniperstrike.example/more-apps/android";
    std::string ios_serverUrl = "https://sniperstrike.example/more-apps/ios";

    void start() override { MoreApps(); }
    void MoreApps();

    // The body as an address: trimmed, one line, openable; empty when it is not one.
    static std::string address_in(std::string_view body);
};

}  // namespace game
