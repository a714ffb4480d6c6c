// The Cthulhu friends: five flying eyes under parent_Jugador_Friend, at most one of each kind. They steer
// toward the nearest enemy (the golden eye toward the player) by their acceleration, capped per kind, also
// while paused; outside a pause, with both input sticks and the player present, the red, yellow and golden
// eyes ram the enemy they touch on the ground and the blue and green eyes shoot at their enemy target. The
// golden eye drops a coin every 600 frames. They exist offline and on the host only (a guest's removes
// itself), and end with their room: the player makes the flagged kinds again wherever they are missing.
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class parent_Jugador_Friend : public eng::Instance {
public:
    TOWER_OBJECT(parent_Jugador_Friend)

    static constexpr int kAlarmAttack = 0, kAlarmCoin = 1;

    // What sets the kinds apart.
    struct Kind {
        double max_speed;    // Velocidad_Max
        double threshold;    // closes in while farther from the target than this (negative: always)
        bool player_only;    // the golden eye: the player is its only target
        double ram_damage;   // rammers: HP taken per contact (0: a shooter)
        bool bounce;         // rammers: bounce off after the contact
        double fire_period;  // shooters: frames between shots
        double shot_speed;   // shooters: speed factors (0: drawn in [0.5, 2) per shot)
        int shot_sprite;     // shooters
        int sprite;          // the eye
    };
    virtual const Kind& kind() const;  // the parent alone: the red eye's

    void create() override;
    void step() override;
    void alarmEvent(int n) override;
    void draw() override;
    void fields(eng::Archive& a) override;
    // Two friends overlapping drift apart.
    void onFriend(parent_Jugador_Friend& other);

    std::string netid;
    double Aceleracion = 0.1;
    double Velocidad_H = 0, Velocidad_V = 0;
    double Velocidad_Max = 1;
    double Objetivo = eng::noone;  // an enemy's id, the player's, or none

private:
    void choose_target();
    void ram();
    void shoot();
};

#define TOWER_FRIEND(Name)                      \
    class Name : public parent_Jugador_Friend { \
    public:                                     \
        TOWER_OBJECT(Name)                      \
        const Kind& kind() const override;      \
    };
TOWER_FRIEND(obj_Jugador_Friend_Mini_Cthulhu)    // red (item 126): rams for 1
TOWER_FRIEND(obj_Jugador_Friend_Blue_Cthulhu)    // blue (127): a shot every 60 frames
TOWER_FRIEND(obj_Jugador_Friend_Green_Cthulhu)   // green (128): a spray shot every 10 frames
TOWER_FRIEND(obj_Jugador_Friend_Yellow_Cthulhu)  // yellow (129): rams for 2 and bounces
TOWER_FRIEND(obj_Jugador_Friend_Gold_Cthulhu)    // golden (184): follows the player, rams, drops coins
#undef TOWER_FRIEND

// A friend of the given type at (x, y); answers it, or null while its type is not in the game (or when it
// removed itself on an online guest).
eng::Instance* create_companion(double x, double y, eng::ObjIndex type);

}  // namespace game
