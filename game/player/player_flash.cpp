/*
 * Starts a character's flash timer and stores the tint on the two types that have one.
 */
#include "player/player_flash.hpp"

#include "online/obj_Jugador_Networking.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

void player_flash(eng::Instance& who, double frames, int colour) {
    // With 4 frames left, a call for 10 keeps the 4 but still recolours.
    if (who.alarm[obj_Jugador::kAlarmFlash] <= 0) who.alarm[obj_Jugador::kAlarmFlash] = frames;
    if (auto* p = dynamic_cast<obj_Jugador*>(&who)) p->flashColor = colour;
    if (auto* a = dynamic_cast<obj_Jugador_Networking*>(&who)) a->flashColor = colour;
}

}  // namespace game
