/*
 * Handles the rewards left by a boss's death: a portal with a flash, and a saved unlock made of
 * two halves. Whichever half is written second raises the notice.
 */
#include "bosses/boss_rush_unlock.hpp"

#include "assets.hpp"
#include "core/notices.hpp"
#include "core/objUnlock.hpp"
#include "core/save_file.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "objects.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

void open_boss_portal() {
    if (eng::world().room() == rm::room_BossRush) return;
    eng::instance_create(eng::room_width() / 2 - 12, eng::room_height() / 2 - 12, obj::objPortalTeleport);
    flash(30, eng::make_colour_rgb(0, 255, 255));
}

void write_boss_rush_half(const char* key, const char* other) {
    // Read before the write, since afterwards the key could no longer show whether this was its
    // first time; a repeated kill thus stays silent.
    const double before = save_read_boss_rush(key);
    save_write_boss_rush(key);
    if (!eng::eq(save_read_boss_rush(other), 1) || !eng::eq(before, 0)) return;
    const eng::View& v = eng::view();
    if (auto* notice = eng::instance_create<objUnlock>(v.x + 40, v.y + v.h)) {
        notice->spr = spr::sprBossRushUnlocked;
        notice->text = lang(7043);
    }
    // Stopping a sound still playing keeps two copies from overlapping.
    if (eng::audio_is_playing(snd::sndCharacterUnlocked)) eng::audio_stop_sound(snd::sndCharacterUnlocked);
    eng::audio_play_sound(snd::sndCharacterUnlocked, 0, false);
}

}  // namespace game
