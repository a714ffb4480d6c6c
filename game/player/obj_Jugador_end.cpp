// The end of the player (its destruction ends the run) and the handlers of its timers.
#include <vector>

#include "assets.hpp"
#include "core/create_if_known.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "frontend/progression.hpp"
#include "items/parent_Bullet.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "player/run_sweep.hpp"
#include "rooms_index.hpp"

namespace game {

using eng::eq;

void obj_Jugador::destroy() {
    // 1.
    create_effect(*this, x, y, spr::sprFxSmoke, 0.5);
    // 2, 3. Two characters are earned by how a run ends.
    if (HP_Max <= 0 && !eng::truthy(check_character_unlocked(2, MARK_UNLOCKED))) unlock_character(2);
    if (global.Jugador_Monedas >= 99 && !eng::truthy(check_character_unlocked(6, MARK_UNLOCKED)))
        unlock_character(6);
    // 4. The end fade lives in the room it is made in; inside a sweep the sweep's own room change wins, so
    // none is made there (it could otherwise undo what the sweeper saved).
    if (!sweep_under_way()) create_if_known(0, 0, obj::fx_Game_End);
    // 5.
    if (eng::room() == rm::room_Arcade) {
        control_Dungeon* d = dungeon();
        global.ARCADE_RONDAS = d ? d->Ronda : 1;
    }
    // 6.
    event_user(kOnRunEnd);
    // 7. Every item held in this run counts as discovered (the empty slots' 0 included).
    std::vector<double>* held = held_items();
    save_mark_items_discovered(held ? *held : std::vector<double>{});
    // 8. After a death the continue snapshot goes.
    if (dead()) continue_snapshot_delete(kContinueSnapshot);
}

void obj_Jugador::alarmEvent(int n) {
    switch (n) {
        case kAlarmCooldown:
            Disparo_Move = -Disparo_Move;
            break;
        case kAlarmFlash:
            flashColor = kWhite;
            break;
        case kAlarmInvulnerable:
            image_alpha = 1;
            alarm[kAlarmBlink] = -1;
            break;
        case kAlarmPose:
            ShowItemID = -1;
            break;
        case kAlarmVolleyPacing:
            // A volley fires every third frame: timer 6 counts as running in the frame it runs out, until
            // its own handler has fired.
            if (!timer_running(kAlarmVolley) && !eng::truthy(volley_pending)) {
                Rafaga -= 1;
                if (Rafaga > 0) {
                    alarm[kAlarmVolley] = 2;
                    volley_pending = 1;
                }
            }
            if (Rafaga > 0) alarm[kAlarmVolleyPacing] = 1;
            break;
        case kAlarmVolley:
            volley_pending = 0;
            if (eng::room() == rm::room_Transicion_Jefe || eng::instance_number(obj::fx_Transition_In) > 0)
                break;
            if (eng::instance_number(obj::fx_Transition_Room) > 0) break;
            fire_all({FireDir::Up, FireDir::Down, FireDir::Right, FireDir::Left});
            break;
        case kAlarmBlink:
            image_alpha = eq(image_alpha, 1) ? 0 : 1;
            break;
        case kAlarmLaser:
            Laser_Direction = -1;
            eng::audio_stop_sound(snd::snd_Laser);
            break;
        case kAlarmScream:
            if (Cantidad_Disparos <= 0) break;
            for (int s = snd::snd_Grito_01; s <= snd::snd_Grito_06; ++s)
                eng::audio_sound_pitch(eng::audio_play_sound(s, 0, false), eng::random_range(0.9, 1.1));
            for (int k = 0; k < 6; ++k) {
                double hf = eng::random_range(2, 4), vf = eng::random_range(2, 4), dir = eng::random(360);
                bullet_spawn(x, y, hf, vf, dir, std::nullopt, spr::sprBulletDwarf);
            }
            Cantidad_Disparos -= 1;
            alarm[kAlarmScream] = 10;
            break;
        case kAlarmPetCharge:
            if (Cargas < Cargas_Max) Cargas += 1;
            break;
        default:
            break;
    }
}

}  // namespace game
