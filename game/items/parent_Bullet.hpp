// Every attack of the player that hurts enemies is a player shot, a child of parent_Bullet. At its creation
// a shot takes a snapshot of the player's items, pets and state into its own damage modifiers and timers,
// so it keeps the bonuses it was born with; the hit rules read them later.
//
// A shot type runs parent_Bullet::create() at the point its own creation says; fields it sets before that
// point can be overwritten by the snapshot, fields it sets after it overwrite the snapshot.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class parent_Bullet : public eng::Instance {
public:
    TOWER_OBJECT(parent_Bullet)

    // The snapshot. Answers false when the shot destroyed itself (no player).
    void create() override;
    // Online, on the host: "bulletDeath" with the shot's network id.
    void destroy() override;
    void fields(eng::Archive& a) override;

    // Whether the snapshot ended with the shot destroyed (no player when it was made).
    bool snapshot();

    std::vector<double> Objetivos;  // ids of the enemies this shot has hit
    double targetListBased = 0;     // 1: an enemy in Objetivos is not hit again; the pierce allowance applies
    double destroyable = 0;         // 1: dies when absorbed, when it breaks spikes or props, when pierced out
    double damageMultiplier = 1;
    std::string netid = "-1";  // network id; "-1" none
    double Homing = 0;
    double My_Fuerza = 0;
    double Windforce_Fuerza = 0;
    double Strike = 0;
    double Last_Effort = 0;
    double TooMuchGold_Damage = 0;
    double Fire = 0;
    double GhostBullet = 0;
    double Pierce = 0;
    double mergeDamage = 1;
    double SemiFlash = 0, Sustain = 0;

    // Set by the creators after creation.
    double H_SPEED = 0, V_SPEED = 0;
    double LAngulo = 0;
    double Delay_Antes_De_Caer = 0;
    double Direccion_Relativa = -1;  // 0 up, 1 right, 2 down, 3 left; -1 for shots not made by a fire input
};

// bullet_spawn(x, y, hspd, vspd, angle [, object [, sprite]]): a shot of the given type (default the player's
// Tipo_Municion) with H_SPEED = hspd cos(angle), V_SPEED = -vspd sin(angle), its angle, the player's range
// and size, the sprite replaced when one is given, and no burst. Answers it, or null when none was made.
parent_Bullet* bullet_spawn(double x, double y, double hspd, double vspd, double angle,
                            std::optional<double> object = std::nullopt,
                            std::optional<double> sprite = std::nullopt);

// scr_jugador_common_shoot(shot), run by the shooter right after it made a standard shot and set its
// velocity and fire direction: the shooter's cooldown, the shot's range and size, the items that change a
// fired shot, the firing sounds.
void scr_jugador_common_shoot(eng::Instance& shooter, parent_Bullet& shot);

// scr_jugador_common_disparo(angle, speed, sprite): one standard shot from instance I in any direction (the
// active items' shots). Answers it, or null.
parent_Bullet* scr_jugador_common_disparo(eng::Instance& from, double angle, double speed, double sprite);

}  // namespace game
