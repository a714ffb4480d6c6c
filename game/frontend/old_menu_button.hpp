// What the older generation of menu buttons has in common (a C++ base, not an object type of the game):
// they act on the left press, not the release. The press (ignored during the first-run lock by the buttons
// that test it) starts the fade-out and makes the action due; the button's step performs the action once
// the fade-out is gone. Buttons with a room target draw no sprite, only their label, centred under their
// click area at y 316; the older mode and continue buttons draw their sprite with the label centred on it.
#pragma once
#include <string>

#include "engine/core/instance.hpp"

namespace game {

class OldMenuButton : public eng::Instance {
public:
    double Activado = 0;

    void create() override { image_speed = 0; }
    void leftPressed() override;
    void step() override;
    void draw() override {}
    void drawEnd() override;
    void fields(eng::Archive& a) override;

protected:
    virtual bool tests_lock() const { return true; }
    virtual void action() {}
    // The label drawn centred under the click area; empty for buttons that draw themselves.
    virtual std::string label() const { return ""; }
    virtual bool label_on_sprite() const { return false; }
    virtual double label_alpha() const { return 1; }
    virtual int label_colour() const;
};

}  // namespace game
