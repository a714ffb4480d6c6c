#include "player/player_flash.hpp"

#include "player/obj_Jugador.hpp"

namespace game {

void player_flash(eng::Instance& who, double frames, int colour) {
    if (who.alarm[obj_Jugador::kAlarmFlash] <= 0) who.alarm[obj_Jugador::kAlarmFlash] = frames;
    if (auto* p = dynamic_cast<obj_Jugador*>(&who)) p->flashColor = colour;
}

}  // namespace game
