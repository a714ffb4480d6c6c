/*
 * Walks step_ upward from 0, each of the steps 1 to 12 asking for one action whose answer goes to
 * binding index step_ - 1. A captured button and a skipping tap both move on through advance(),
 * which also loads the prompt that draw() shows. The two end differently: a button for the last
 * action finishes at once at 13, while a tap on it leaves step 13 on screen until one more tap
 * makes 14. finish() sets finished, which step() tests first, so the fade and the save happen
 * once.
 */
#include "player/control_GamepadMapping.hpp"

#include "core/fonts.hpp"
#include "core/save_file.hpp"
#include "core/text_draw.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "frontend/parent_Menu_Nuevo.hpp"
#include "player/gamepad.hpp"
#include "texts/lang.hpp"
#include "texts/text_ids.hpp"

namespace game {

namespace {

constexpr int kLastAction = kGamepadActions;  // step 12
constexpr int kSecondLineGap = 20;

// The first button pressed in this frame: the lowest slot with one, its first in the search order.
double first_pressed_button() {
    for (int slot = 0; slot < eng::kGamepadSlots; ++slot) {
        if (!eng::gamepad_is_connected(slot)) continue;
        const double code = gp_map(slot);
        // Code 0 counts as a button; only a negative value means that nothing was pressed on this
        // slot.
        if (code >= 0) return code;
    }
    return -1;
}

bool any_pad_pressed_mapped() {
    for (int slot = 0; slot < eng::kGamepadSlots; ++slot)
        if (eng::gamepad_is_connected(slot) && gp_any_pressed(slot)) return true;
    return false;
}

}  // namespace

void control_GamepadMapping::create() {
    step_ = 0;
    text = lang(gamepad_mapping_text(0));
    text2 = lang(gamepad_mapping_text(kLastAction));
}

void control_GamepadMapping::advance() {
    step_ += 1;
    text = lang(gamepad_mapping_text(int(step_)));
}

void control_GamepadMapping::finish() {
    finished = 1;
    eng::instance_create(0, 0, obj::fx_Transition_Out);
    for (eng::Instance* i : eng::world().list(obj::obj_Menu_Nuevo_Back))
        if (auto* b = dynamic_cast<parent_Menu_Nuevo*>(i)) b->Activado = 1;
    save_write_gamepad_bindings();
}

void control_GamepadMapping::step() {
    if (eng::eq(finished, 1)) return;
    // Skip by tap.
    if (eng::mouse_check_button_pressed(eng::mb_left) && step_ > 0) {
        // A tap at step 3 clears binding 2. At step 13 no action is left to unmap, so the tap only
        // advances.
        if (step_ <= kLastAction) gp_binding(int(step_) - 1) = -1;
        advance();
        if (eng::eq(step_, 14)) {
            finish();
            return;
        }
    }
    // Start: the starting press is not taken as a binding.
    if (eng::eq(step_, 0)) {
        if (eng::mouse_check_button_pressed(eng::mb_left) || any_pad_pressed_mapped()) advance();
        return;
    }
    // Capture.
    if (step_ >= 1 && step_ <= kLastAction) {
        // A tap that has just advanced falls through to here, so a pad button pressed in the same
        // frame answers the next action.
        const double code = first_pressed_button();
        if (code < 0) return;
        gp_binding(int(step_) - 1) = code;
        advance();
        if (eng::eq(step_, 13)) finish();
    }
}

void control_GamepadMapping::draw() {
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_middle);
    eng::draw_set_colour(eng::c_white);
    eng::draw_set_font(game_font("fontCharacterName"));
    draw_text_outline_soft(x, y, text);
    eng::draw_set_font(game_font("fontCharacterDescription"));
    draw_text_outline_soft(x, y + kSecondLineGap, text2);
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
}

void control_GamepadMapping::fields(eng::Archive& a) {
    a("step", step_);
    a("text", text);
    a("text2", text2);
    a("finished", finished);
}

}  // namespace game
