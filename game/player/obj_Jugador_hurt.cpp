// The player's collision events: everything that hurts the player by touch comes in here.
#include "assets.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "player/obj_Jugador.hpp"
#include "player/player_damage_collisions.hpp"

namespace game {

void obj_Jugador::onHazard(eng::Instance& h) {
    player_damage_collisions(*this, h);
}

void obj_Jugador::onReportedHazard(eng::Instance& h) {
    report_hazard(h);
    if (h.alive()) player_damage_collisions(*this, h);
}

void obj_Jugador::onClockStop(eng::Instance&) {
    paralisis = 90;
    eng::audio_stop_sound(snd::sndTimeHeart);
    eng::audio_play_sound(snd::sndTimeHeart, 0, false);
}

void obj_Jugador::onEnemyCopy(eng::Instance& copy) {
    touch_enemy_copy(*this, copy);
}

}  // namespace game
