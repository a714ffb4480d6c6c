/*
 * Raises its opacity at each draw and ends as it reaches 1, about ten draws at the default step,
 * without holding the black any longer.
 */
#include "core/fx_Transition_Out_Full.hpp"

#include "core/fades.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/store/archive.hpp"

namespace game {

void fx_Transition_Out_Full::drawGuiEnd() {
    Alpha += Aumento;
    if (Alpha >= 1) eng::instance_destroy(this);
    fade_fill_interface(eng::c_black, Alpha);
}

void fx_Transition_Out_Full::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("Alpha", Alpha)("Aumento", Aumento);
}

}  // namespace game
