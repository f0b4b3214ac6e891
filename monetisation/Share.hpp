#pragma once
// Sharing the game through the phone's share sheet: the share plug-in's static method "share"
// with a handle line, a subject and a text that ends with the rate address. The sheet wants the
// screen upright, so the routine turns it to portrait for the call and back three frames later.
// Only the phone has the plug-in; the desktop puts the share text on the clipboard instead.

#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/messages/message.hpp"
#include "engine/time/routine.hpp"

namespace game {

class Share : public engine::behaviour_of<Share> {
public:
    static constexpr const char* type_name = "Share";
    static constexpr const char* plugin_method = "share";
    static constexpr const char* subject = "Real awesome game";
    static constexpr const char* invitation = "Try this game as a challenge ";
    static constexpr const char* copied = "SHARE TEXT COPIED";  // the desktop's notice

    std::string handle_line = "SniperStrike";  // the game's one-word title
    std::string title, content;                // kept for the scene; nothing reads them

    // What the phone's first frame found: the plug-in's class, the player's class and the
    // running activity it holds. The calls themselves go through the host bridge by name.
    static inline bool sharePluginClass = false;
    static inline bool playerClass = false;
    static inline bool currActivity = false;

    void start() override;
    void share_game();
    void CallShare(const std::string& handle, const std::string& about, const std::string& text);
    void CallShare();
    std::string share_text() const;  // the invitation and the rate address

    static const engine::message_table& message_table_of();

private:
    engine::routine share_routine();
};

}  // namespace game
