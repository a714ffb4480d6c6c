/*
 * Fades a white fill away over the view. global.Logo is the shared mark: the first instance sets
 * it, and one that finds it at 1 destroys itself.
 */
#include "core/fx_Transition_In_White.hpp"

#include "core/fades.hpp"
#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/store/archive.hpp"

namespace game {

void fx_Transition_In_White::create() {
    if (eng::eq(global.Logo, 1)) {
        eng::instance_destroy(this);
        return;
    }
    global.Logo = 1;
}

void fx_Transition_In_White::drawEnd() {
    // From 1.5 at 0.05 a draw, about ten draws pass before the white starts to thin.
    Alpha -= Decrecimiento;
    if (Alpha <= 0) eng::instance_destroy(this);
    fade_fill_view(eng::c_white, Alpha);
}

void fx_Transition_In_White::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("Alpha", Alpha)("Decrecimiento", Decrecimiento);
}

}  // namespace game
