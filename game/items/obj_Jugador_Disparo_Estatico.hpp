// The static orb of active item 114: a spinning orb the fire inputs push around the view (each keyboard fire
// adds its Aceleracion on the fire axis; the fire stick sets its velocity). It hits every enemy it touches
// once, again 10 frames after its latest hit, breaks props, and grows to scale 3 when the item is used,
// which refills the item's charge. Six blades are drawn around it; its own sprite is only its shape. It
// stands still while paused, and without both input sticks or the player.
#pragma once
#include "items/parent_Bullet.hpp"

namespace game {

class obj_Jugador_Disparo_Estatico : public parent_Bullet {
public:
    TOWER_OBJECT(obj_Jugador_Disparo_Estatico)

    static constexpr int kAlarmHitWindow = 0;

    void create() override;
    void step() override;
    void endStep() override;
    void alarmEvent(int n) override;
    void draw() override;
    void roomEnd() override;
    void fields(eng::Archive& a) override;

    double Velocidad_H = 0, Velocidad_V = 0;
    double Aceleracion = 0.5;
    double Angulo_Rotacion = 0;
    double Expandir = 0;  // 1 = growing after the active item was used
    double Sprite = -1;   // the blade drawn six times
};

// What the orb and the soul share, run as the steered shot: velocity, damping, the clamp of each velocity
// component to +-limit, the view clamp; the chaos zone; the spin.
void steered_shot_move(parent_Bullet& self, double& vh, double& vv, double limit, double& spin);
// The hits of a steered shot on the enemies `touching` (creation order): when the first is not in its list
// yet, or its hit window is over, each goes to bullet_hit_enemy and the window becomes 10 frames.
void steered_shot_hits(parent_Bullet& self, const std::vector<eng::Instance*>& touching, bool knockback);

// The orb's velocity changed by (dh, dv) times its own acceleration (a keyboard fire).
void static_orb_steer(eng::Instance& orb, double dh, double dv);
// The orb's velocity set outright (the fire stick).
void static_orb_set_velocity(eng::Instance& orb, double vh, double vv);
// The use of item 114: every orb starts to grow.
void static_orb_expand();

}  // namespace game
