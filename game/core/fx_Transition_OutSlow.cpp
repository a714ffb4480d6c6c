/*
 * Raises its opacity by 0.025 a draw and ends at 1.5, so about 20 of its 60 draws come after black
 * is full.
 */
#include "core/fx_Transition_OutSlow.hpp"

#include "core/fades.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/store/archive.hpp"

namespace game {

void fx_Transition_OutSlow::draw() {
    Alpha += Aumento;
    if (Alpha >= 1.5) eng::instance_destroy(this);
    fade_fill_view(eng::c_black, Alpha);
}

void fx_Transition_OutSlow::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("Alpha", Alpha)("Aumento", Aumento);
}

}  // namespace game
