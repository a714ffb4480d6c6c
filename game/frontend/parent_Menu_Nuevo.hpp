// The menu button of the front-end screens. Every current button is a child of this type and keeps its
// protocol: the sprite is drawn pixel-doubled at an eased drawing position, rotated by a wobble while the
// pointer is over it, with its label below; a left release on it (ignored while the first-run lock is on)
// starts the fade-out, and once no fade-out is left the button performs its action, MenuAction (user
// event 0), once.
//
// Children run the parent's create first and set their label after it. They give their action in
// MenuAction(), and replace the pointer and end-step events only where their screen's rules say so.
#pragma once
#include <optional>
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class parent_Menu_Nuevo : public eng::Instance {
public:
    TOWER_OBJECT(parent_Menu_Nuevo)

    // Drawn position, eased toward the logical position (x, y) by a seventh of the gap every step.
    double x2 = 0, y2 = 0;
    // The label; upper-cased once in the first step, so a label set after that shows as it was set.
    std::string menu_text;
    double upper_menu_text = 0;
    // The carousel slot (unset until a carousel places the button).
    std::optional<double> p;
    // Whether the continue snapshot existed when the button was created.
    double save = 0;
    // The wobble: angle in degrees, speed, acceleration, its direction, and the turning threshold / 5.
    double giro = 0, giro_v = 0.5, giro_a = 0.1, giro_d = 1, giro_m = 0.5;
    // 1 once clicked: the action is due as soon as no fade-out exists.
    double Activado = 0;

    void create() override;
    void step() override;
    void endStep() override;
    void draw() override {}
    void drawEnd() override;
    void mouseEnter() override;
    void mouseLeave() override;
    void leftReleased() override;
    void userEvent(int n) override;
    void fields(eng::Archive& a) override;

    // The button's action.
    virtual void MenuAction() {}

protected:
    // The standard click: nothing during the first-run lock; else the fade-out starts and the action is due.
    void click();
    // The hover wobble (when the pointer is on the button at its logical position) or its easing back.
    void wobble();
    // Runs MenuAction when it is due and no fade-out is left. The action runs once per click: the due flag
    // is cleared before it runs.
    void act_when_due();
    // Whether the label uses the larger menu font, or the narrower one of the rows of settings.
    virtual bool large_label() const { return false; }
    virtual bool narrow_label() const { return false; }
    // The label colour.
    virtual int label_colour() const;
    // How near the pointer must come to the logical position for the wobble to start.
    virtual double wobble_radius() const { return 1; }
};

// The one sprite of a menu button by its name in the sprite bank (-1 while the bank lacks it).
int menu_sprite(const char* name);
// The two label fonts, and the narrower one of the rows of settings and of the shops' buttons.
int menu_label_font(bool large);
int menu_narrow_label_font();

}  // namespace game
