// The older difficulty button: each left press turns the run difficulty one step on at once (no fade) and
// refreshes the endless panel; its label is the difficulty in its colour under the word DIFFICULTY. Its
// creation puts the difficulty back to Normal.
#pragma once
#include "frontend/old_menu_button.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_Modo_Dificultad : public OldMenuButton {
public:
    TOWER_OBJECT(obj_Menu_Modo_Dificultad)
    obj_Menu_Modo_Dificultad();

    double Seleccion = 0;

    void create() override;
    void leftPressed() override;
    void step() override {}
    void drawEnd() override;
    void fields(eng::Archive& a) override;

protected:
    std::string label() const override;
    bool label_on_sprite() const override { return true; }
    int label_colour() const override;
};

}  // namespace game
