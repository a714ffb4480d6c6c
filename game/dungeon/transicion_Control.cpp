/*
 * Runs the boss introduction as a chain: room start hides the listed objects and arms the alarm,
 * the alarm sets timer_over and creates the fade-out, and step changes room once that fade-out is
 * gone. Before the alarm no fade-out exists either, so timer_over is what keeps step from leaving
 * at once. Music and arena are both chosen from the dungeon's boss id and the floor type, with -1
 * as the id when there is no dungeon.
 */
#include "dungeon/transicion_Control.hpp"

#include "assets.hpp"
#include "core/globals.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "rooms_index.hpp"

namespace game {

namespace {

// The run's controllers and the player, hidden while the introduction shows (they keep running).
constexpr eng::ObjIndex kHidden[] = {obj::control_Dungeon,     obj::control_UI,  obj::controlador_Movimiento,
                                     obj::controlador_Disparo, obj::obj_Jugador, obj::control_Multi_Camara};

void show_hidden(bool show) {
    for (eng::ObjIndex type : kHidden) eng::with(type, [show](eng::Instance& i) { i.visible = show; });
}

}  // namespace

// Ids below 98, including -1, take their music from the floor type alone: boss 3 on floor type 7
// gets the basement track. From 98 on the id decides, and one without its own line gives -1.
int transicion_Control::boss_music(double boss, double floor_type) {
    if (boss < 98) {
        if (floor_type <= 6) return bgm::BGM_Boss_Tower;
        if (eng::eq(floor_type, 14)) return bgm::BGM_Boss_InsideMimic;
        return bgm::BGM_Boss_Basement;
    }
    if (eng::eq(boss, 98)) return bgm::BGM_PortalBoss;
    if (eng::eq(boss, 99)) return bgm::BGM_Murkmaw_Battle;
    if (eng::eq(boss, 100)) return bgm::BGM_BasementPartyBoss;
    if (eng::eq(boss, 102)) return bgm::BGM_SkeletonKingFight;
    if (eng::eq(boss, 104)) return bgm::BGM_MasterMimicFight;
    return -1;
}

// The floor type is tested first, so on type 14 even boss 7 gets room_Jefe_Mimic.
int transicion_Control::arena(double boss, double floor_type) {
    if (eng::eq(floor_type, 14)) return rm::room_Jefe_Mimic;
    if (eng::eq(boss, 7)) return rm::room_Jefe_Amarillo;
    for (double king : {98.0, 99.0, 101.0, 102.0, 104.0})
        if (eng::eq(boss, king)) return rm::room_Jefe_Murkmaw;
    if (eng::eq(boss, 100)) return rm::room_Jefe_BasementParty;
    return rm::room_Jefe;
}

void transicion_Control::roomStart() {
    show_hidden(false);
    alarm[kTimer] = kFrames;
    // Has to come before the boss music starts, or it would silence that too.
    eng::audio_stop_all();
    control_Dungeon* d = dungeon();
    const int music = boss_music(d ? d->Dungeon_Boss : -1, global.Mapa_Tipo);
    if (music >= 0) eng::audio_play_sound(music, 10, true);
}

void transicion_Control::alarmEvent(int n) {
    if (n != kTimer) return;
    timer_over = 1;
    eng::instance_create(0, 0, obj::fx_Transition_Out);
}

void transicion_Control::step() {
    if (eng::neq(timer_over, 1) || eng::instance_exists(obj::fx_Transition_Out)) return;
    control_Dungeon* d = dungeon();
    eng::room_goto(arena(d ? d->Dungeon_Boss : -1, global.Mapa_Tipo));
}

void transicion_Control::roomEnd() {
    show_hidden(true);
}

void transicion_Control::fields(eng::Archive& a) {
    a("timer_over", timer_over);
}

}  // namespace game
