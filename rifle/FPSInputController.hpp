#pragma once
// The on-screen fire, zoom and hold-breath buttons of the player: bound by name to
// shoot_pressed, zoom_pressed and hold_breath_pressed, which hand the press to the rifle holder
// on the same object.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "mission/InGameGUI.hpp"
#include "rifle/GunHanddle.hpp"

namespace game {

class FPSInputController : public engine::behaviour_of<FPSInputController> {
public:
    static constexpr const char* type_name = "FPSInputController";

    engine::ref<GunHanddle> gunHanddle;  // on this object, taken at creation
    engine::ref<InGameGUI> gui_script;   // the HUD, taken on the first frame
    engine::handle store_script;         // the HUD's legacy store, when it has one

    // Left from the touch layout the buttons replaced; nothing reads them.
    engine::handle touchShoot, touchZoom, ImgButton;
    float TouchSensMult = 0.05f;
    float native_width = 1280, native_height = 800;
    float rx = 0, ry = 0;
    engine::handle zoom_btn, shoot_btn;
    engine::vec4 zoom_btnR{}, shoot_btnR{};

    void awake() override;
    void start() override;

    void shoot_pressed();
    void zoom_pressed();
    void hold_breath_pressed();

    static const engine::message_table& message_table_of();
};

}  // namespace game
