// The audio setting of the options screen: all on, sounds only, music only, all off. A release turns to the
// next state at once (no fade-out, no first-run lock) and applies its gains.
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Menu_Nuevo_Audio : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Audio)
    obj_Menu_Nuevo_Audio();

    double Opcion = 0;  // the state shown, Control_Sonido's copy

    void create() override;
    bool narrow_label() const override { return true; }
    void mouseEnter() override {}
    void mouseLeave() override {}
    void leftReleased() override;
    void fields(eng::Archive& a) override;
};

// The label text of an audio state (7021, 7022, 7029, 7030).
int audio_label_text(double state);

}  // namespace game
