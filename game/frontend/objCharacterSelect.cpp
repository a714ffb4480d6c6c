/*
 * Draws a character's portrait or silhouette and passes its progress to the info panel. Alarm 0
 * reads the lock state, which draw_card() then uses without asking the store again, and
 * on_selected() copies all six marks.
 */
#include "frontend/objCharacterSelect.hpp"

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "frontend/character_catalogue.hpp"
#include "frontend/objCharacterInfo.hpp"
#include "frontend/progression.hpp"

namespace game {

void objCharacterSelect::alarmEvent(int n) {
    if (n != 0) return;
    if (eng::eq(playerID, 9) && eng::eq(check_character_unlocked(9, MARK_UNLOCKED), 0)) {
        // Returning at once leaves unlocked untouched on a card that is being removed.
        eng::instance_destroy(this);
        return;
    }
    unlocked = check_character_unlocked(playerID, MARK_UNLOCKED);
}

void objCharacterSelect::on_selected() {
    eng::world().with<objCharacterInfo>([&](objCharacterInfo& info) {
        // The position in this array is the mark number given to check_character_unlocked, so the
        // order must match the numbering of the marks.
        double* flags[6] = {&info.unlocked, &info.murkmaw,  &info.basement,
                            &info.portal,   &info.skeleton, &info.mimic};
        for (int k = 0; k < 6; ++k) *flags[k] = check_character_unlocked(playerID, k);
    });
}

void objCharacterSelect::draw_card(double dx, double dy, double scale) {
    const int portrait = int(get_character(playerID, "sprite").num());
    if (portrait < 0) return;
    // Cards that are not in front hold frame 0.
    const double frame = selected() ? index : 0;
    if (eng::eq(unlocked, 1))
        eng::draw_sprite_ext(portrait, frame, dx, dy, scale, scale, 0, eng::c_white, alpha);
    else
        eng::draw_sprite_flat(portrait, frame, dx, dy, scale, scale, 0, eng::c_black, alpha);
}

}  // namespace game
