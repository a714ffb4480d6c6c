/*
 * Lowers its opacity at each draw from 1.5, so the screen stays black briefly before it clears.
 */
#include "core/fx_Transition_In.hpp"

#include "core/fades.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/store/archive.hpp"

namespace game {

void fx_Transition_In::drawGuiEnd() {
    Alpha -= Decrecimiento;
    if (Alpha <= 0) eng::instance_destroy(this);
    // The fade above keeps counting down during a sliding transition; only the fill is skipped.
    if (eng::instance_exists(obj::fxTransition2)) return;
    fade_fill_interface(eng::c_black, Alpha);
}

void fx_Transition_In::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("Alpha", Alpha)("Decrecimiento", Decrecimiento);
}

}  // namespace game
