// Every room of the game with its place in the room order. The dungeon and the cutscenes name rooms by
// these numbers, and the order itself matters: the logo room, the seven intro scenes and the title follow
// one another, as do the three scenes of the final ending and init_Game with room_RunStart.
#pragma once
#include <cstddef>

namespace game {

namespace rm {
constexpr int room_Logo = 0;
constexpr int cutscene01 = 1;
constexpr int cutscene03 = 2;
constexpr int cutscene01_02 = 3;
constexpr int cutscene03_02 = 4;
constexpr int cutscene02 = 5;
constexpr int cutscene01_03 = 6;
constexpr int cutscene04 = 7;
constexpr int room_Title = 8;
constexpr int room_Title_Windows = 9;
constexpr int room_Modos_Juego = 10;
constexpr int room_Character_Select = 11;
constexpr int room_Challenge_Select = 12;
constexpr int room_Endless_Mode = 13;
constexpr int room_DailyRun_Mode = 14;
constexpr int room_Opciones = 15;
constexpr int room_GamepadMapping = 16;
constexpr int room_Ranking = 17;
constexpr int room_Biblioteca = 18;
constexpr int room_Pets = 19;
constexpr int room_Saving = 20;
constexpr int room_Login = 21;
constexpr int room_SignIn = 22;
constexpr int room_GameOver = 23;
constexpr int cutscene05 = 24;
constexpr int cutscene06 = 25;
constexpr int cutscene01_04 = 26;
constexpr int cutscene03_03 = 27;
constexpr int cutscene07 = 28;
constexpr int init_Game = 29;
constexpr int room_RunStart = 30;
constexpr int room_Tesoro = 31;
constexpr int room_Tesoro_Mimic = 32;
constexpr int room_Ultimo_Yo = 33;
constexpr int room_Inicial = 34;
constexpr int room_Normal = 35;
constexpr int room_Bigger = 36;
constexpr int room_Challenge = 37;
constexpr int room_Jefe = 38;
constexpr int room_Tienda = 39;
constexpr int room_HealthShop = 40;
constexpr int room_GodShop = 41;
constexpr int room_Sacrificio = 42;
constexpr int room_Mimic = 43;
constexpr int room_Special_23 = 44;
constexpr int room_Bosskey = 45;
constexpr int room_Special_16 = 46;
constexpr int room_Special_31 = 47;
constexpr int room_Heal = 48;
constexpr int room_Rush = 49;
constexpr int room_Special_14 = 50;
constexpr int room_Jefe_Amarillo = 51;
constexpr int room_Eleccion = 52;
constexpr int room_Tip = 53;
constexpr int room_SacrificioExperience = 54;
constexpr int room_Jefe_Murkmaw = 55;
constexpr int room_Special_25 = 56;
constexpr int room_Special_26 = 57;
constexpr int room_Jefe_BasementParty = 58;
constexpr int room_Special_10 = 59;
constexpr int room_Transicion_Jefe = 60;
constexpr int room_Jefe_SkeletonKing = 61;
constexpr int room_Arcade = 62;
constexpr int room_BossRush = 63;
constexpr int room_Jefe_Mimic = 66;
constexpr int config = 67;
}  // namespace rm

struct RoomName {
    int index;
    const char* name;
    const char* look;
};

extern const RoomName kRoomNames[];  // ascending by index
extern const std::size_t kRoomNameCount;

// Every room a floor cell, a boss fight or the two arenas lead to (not room_RunStart, where a run begins).
// The contents of each (doors, pedestals, fixtures) are placed by the subsystems that own them.
inline constexpr int kFloorRooms[] = {
    rm::room_Tesoro,
    rm::room_Tesoro_Mimic,
    rm::room_Ultimo_Yo,
    rm::room_Inicial,
    rm::room_Normal,
    rm::room_Bigger,
    rm::room_Challenge,
    rm::room_Jefe,
    rm::room_Tienda,
    rm::room_HealthShop,
    rm::room_GodShop,
    rm::room_Sacrificio,
    rm::room_Mimic,
    rm::room_Special_23,
    rm::room_Bosskey,
    rm::room_Special_16,
    rm::room_Special_31,
    rm::room_Heal,
    rm::room_Rush,
    rm::room_Special_14,
    rm::room_Jefe_Amarillo,
    rm::room_Eleccion,
    rm::room_Tip,
    rm::room_SacrificioExperience,
    rm::room_Jefe_Murkmaw,
    rm::room_Special_25,
    rm::room_Special_26,
    rm::room_Jefe_BasementParty,
    rm::room_Special_10,
    rm::room_Transicion_Jefe,
    rm::room_Jefe_SkeletonKing,
    rm::room_Arcade,
    rm::room_BossRush,
    rm::room_Jefe_Mimic,
};
// One of those rooms.
constexpr bool is_floor_room(int room) {
    for (int r : kFloorRooms)
        if (r == room) return true;
    return false;
}

}  // namespace game
