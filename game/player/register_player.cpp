/*
 * Tells the engine which types make up the player's side of the game and which touches reach them,
 * then writes the run's starting instances and start-up code into the room table. The start-up
 * code is built in layers: an installer keeps the logo room's present creation code and wraps it,
 * so the one installed last runs its own part last. install_player_rooms grows the table as
 * needed, while the camera and developer installers index it directly and need their room to be
 * there beforehand.
 */
#include "player/register_player.hpp"

#include <cmath>

#include "core/boot.hpp"
#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "items/obj_Jugador_Disparo.hpp"
#include "items/parent_Bullet.hpp"
#include "player/control_Gamepad.hpp"
#include "player/control_GamepadMapping.hpp"
#include "player/control_UI.hpp"
#include "player/controlador_Disparo.hpp"
#include "player/controlador_Movimiento.hpp"
#include "player/level_up.hpp"
#include "player/objItemViewer.hpp"
#include "player/obj_Boton_Opciones_Ingame_Reiniciar.hpp"
#include "player/obj_Jugador.hpp"
#include "player/obj_LocalPlayer.hpp"
#include "player/obj_UI_Map.hpp"
#include "player/parent_Jugador.hpp"
#include "rooms_index.hpp"

namespace game {

void register_player_objects(eng::Registry& reg) {
    reg.add<parent_Jugador>();
    eng::ObjectType& player = reg.add<obj_Jugador, parent_Jugador>();
    // What touches the player and hurts it, and how each touch comes in.
    for (eng::ObjIndex reported :
         {obj::objBombExplosion, obj::obj_MageSkeleton_Fireball, obj::obj_TomahawkSkull,
          obj::obj_ChainSlimeChainBall, obj::objJefePlanetSlimeMoon, obj::obj_Jefe_Fuego})
        player.collide_by_index(reported, &obj_Jugador::onReportedHazard);
    for (eng::ObjIndex hazard :
         {obj::obj_Pinchos_Suelo, obj::objSpikeBlock, obj::obj_BallBlock, obj::obj_Pinchos,
          obj::objFallingRock, obj::objJefeBulbslimeLazer, obj::objGiantSlimeBall, obj::parent_Enemigo})
        player.collide_by_index(hazard, &obj_Jugador::onHazard);
    player.collide_by_index(obj::obj_Enemy_ClockStop, &obj_Jugador::onClockStop);
    player.collide_by_index(obj::obj_Enemigo_Networking, &obj_Jugador::onEnemyCopy);
    // The companion: its step after the player's (it copies the player's blink), its room start after the
    // floor controller's (which places the player).
    eng::ObjectType& mate = reg.add<obj_LocalPlayer, parent_Jugador>()
                                .set_order(eng::Ev::Step, 100)
                                .set_order(eng::Ev::RoomStart, 101);
    mate.collide_by_index(obj::objBombExplosion, &obj_LocalPlayer::onExplosion);
    // This list is separate from the player's two, so a new hazard has to be entered in both
    // places to reach both; obj_Pinchos and obj_Pinchos_Suelo, for one, stand only in the
    // player's.
    for (eng::ObjIndex harm : {obj::parent_Enemigo, obj::obj_BallBlock, obj::objSpikeBlock,
                               obj::objFallingRock, obj::obj_MageSkeleton_Fireball, obj::obj_TomahawkSkull,
                               obj::obj_ChainSlimeChainBall, obj::objJefePlanetSlimeMoon,
                               obj::objJefeBulbslimeLazer, obj::objGiantSlimeBall, obj::obj_Jefe_Fuego})
        mate.collide_by_index(harm, &obj_LocalPlayer::onHarm);
    mate.collide_by_index(obj::obj_Enemy_ClockStop, &obj_LocalPlayer::onClockStop);
    mate.collide_by_index(obj::obj_Jugador, &obj_LocalPlayer::onPlayerTouch);
    mate.collide_by_index(obj::obj_LocalPlayer, &obj_LocalPlayer::onPlayerTouch);
    reg.add<control_LevelUp>();
    reg.add<objLevelUpStat>();
    reg.add<control_Gamepad>();
    reg.add<control_GamepadMapping>();
    reg.add<controlador_Movimiento>();
    reg.add<controlador_Disparo>();
    reg.add<parent_Bullet>();
    reg.add<obj_Jugador_Disparo, parent_Bullet>();
    reg.add<control_UI>();
    reg.add<obj_Boton_Opciones_Ingame_Reiniciar>();
    reg.add<obj_UI_Map>();
    reg.add<objItemViewer>();
}

void install_player_rooms(RoomTable& rooms) {
    auto room = [&](int index) -> eng::RoomDef& {
        // Index 7 in a table of 5 grows it to 8 entries. Growing may move the rooms, so a
        // reference from an earlier call must not be used afterwards: everything placed in `start`
        // has to be in before the logo room is looked up.
        if (size_t(index) >= rooms.size()) rooms.resize(size_t(index) + 1);
        rooms[size_t(index)].index = index;
        return rooms[size_t(index)];
    };
    eng::RoomDef& start = room(rm::room_RunStart);
    auto place = [&](eng::ObjIndex obj, double x, double y) {
        eng::Placement p;
        p.obj = obj;
        p.x = x;
        p.y = y;
        start.instances.push_back(p);
    };
    place(obj::obj_Jugador, 312, 168);
    place(obj::controlador_Movimiento, kMoveStickX, kMoveStickY);
    place(obj::controlador_Disparo, kFireStickX, kFireStickY);
    place(obj::control_UI, 0, 0);
    // The logo room's boot runs first; the gamepad controller then stands for the whole program.
    eng::RoomDef& logo = room(rm::room_Logo);
    // The present code is copied out before the member is overwritten, and the lambda holds that
    // copy because it runs long after this function has returned. It may be unset, hence the test
    // before the call.
    auto boot = logo.creation_code;
    logo.creation_code = [boot] {
        if (boot) boot();
        ensure_gamepad_controller();
    };
}

void install_run_camera(RoomTable& rooms) {
    eng::RoomDef& start = rooms[size_t(rm::room_RunStart)];
    // A camera already placed ends the call, so installing twice never gives the room two.
    for (const eng::Placement& q : start.instances)
        if (q.obj == obj::control_Multi_Camara) return;
    eng::Placement p;
    p.obj = obj::control_Multi_Camara;
    start.instances.push_back(p);
}

void install_developer_run(RoomTable& rooms, double character, const std::string& mode) {
    eng::RoomDef& logo = rooms[size_t(rm::room_Logo)];
    auto boot = logo.creation_code;
    // The character and mode are captured by value, since the caller's strings may be gone when
    // the logo room runs this.
    logo.creation_code = [boot, character, mode] {
        if (boot) boot();
        Globals& g = global;
        g.Modo_Juego = mode;
        g.Modo_Sub_Juego = "";
        g.Modo_Dificultad = "Normal";
        // Only 0 to 13 are accepted and a fraction is dropped: 13.7 gives 13, while 14 or -1 falls
        // back to 0.
        g.characterSelected = character >= 0 && character < 14 ? std::floor(character) : 0;
        new_game();
        g.UNIQUE_MAP_SEED = eng::random_fresh(2147483647.0);
        eng::room_goto(rm::init_Game);
    };
}

}  // namespace game
