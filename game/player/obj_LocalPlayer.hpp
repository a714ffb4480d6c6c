// The local co-op companion: a flying figure in the selected character's look, driven by a pad of its own.
// It has no health, items or bombs of its own: it fires the player's kind of shot with the player's shot
// statistics, drops the player's bombs, and what touches it hurts the player. Persistent: at every room
// start it stands at the player; it goes with the run's other persistent instances.
//
// Its step runs after the player's (step order 100), so the player's blink, set in the player's step, is
// copied in the same frame.
#pragma once
#include "engine/core/instance.hpp"
#include "frontend/frontend_fields.hpp"
#include "objects.hpp"
#include "player/gamepad.hpp"
#include "player/obj_Jugador.hpp"
#include "player/parent_Jugador.hpp"

namespace game {

class obj_LocalPlayer : public parent_Jugador, public CharacterPerformer, public GamepadOwner {
public:
    TOWER_OBJECT(obj_LocalPlayer)
    static constexpr int kFireUp = 0, kFireDown = 1, kFireLeft = 2, kFireRight = 3;
    static constexpr int kAlarmCooldown = 0;
    static constexpr double kLeaveHold = 240;

    double despawn = 0;
    double Velocidad_H = 0, Velocidad_V = 0;
    double Velocidad_H_Max = 1.35, Velocidad_V_Max = 1.35;
    double Aceleracion_H = 0.5, Aceleracion_V = 0.5;
    double Fuerza_Rozamiento = 0.5;
    double Fuerza = 2;
    double Flying = 1;
    double paralisis = -1;
    double A = 0, H = 0, A2 = 0, H2 = 0;
    double image_Direction = 0;
    double bulletShootAnimation = 0;
    double Disparo_Move = -1;
    double sprWings = -1, wings_index = 0;

    void create() override;
    void step() override;
    void alarmEvent(int n) override;
    void roomStart() override;
    void draw() override;
    void userEvent(int n) override;
    void fields(eng::Archive& a) override;

    void fire(FireDir d);

    // The collision handlers.
    void onExplosion(eng::Instance& other);
    void onHarm(eng::Instance& other);
    void onClockStop(eng::Instance& other);
    void onPlayerTouch(eng::Instance& other);

private:
    void read_pad(int pad);
    void fly_move(obj_Jugador& p);
    void fire_by_quadrant();
    void face_and_show();
    void hurt_player();
    void draw_wings(bool up);
};

// The quadrant of an aim angle (strict bounds), or none on a bound.
bool fire_quadrant(double angle, FireDir& out);

}  // namespace game
