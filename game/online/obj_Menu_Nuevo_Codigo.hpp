// The promotional-code button of the options screen: after the fade-out it asks for a code in the text
// prompt, has the web server judge it ("coderetrieve.php") and applies the `PromoCodeResult`: coins for the
// coin bank, the adverts off, or the basement opened, each with its message; then the coin bank is written,
// a fade-in starts and the screen restarts. Without a connection it says so and goes to the title. It is
// not on iOS (it removes itself).
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Menu_Nuevo_Codigo : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Codigo)
    obj_Menu_Nuevo_Codigo();

    double w = 0;        // 1 while the code prompt waits for its answer
    double post = -1;    // the id of its code request
    double prompt = -1;  // the id of its own prompt

    void create() override;
    void MenuAction() override;
    void asyncEvent(const eng::AsyncEvent& e) override;
    void fields(eng::Archive& a) override;

    // Applies one `PromoCodeResult` (its effect and message), then the common steps.
    void apply_result(double value);

protected:
    bool narrow_label() const override { return true; }
};

}  // namespace game
