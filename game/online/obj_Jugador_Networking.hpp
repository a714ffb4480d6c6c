// The partner's avatar in an online co-op game: the other participant's player as this copy shows it. It
// eases toward the last position "positionUpdate" gave, blinks with the local player's invulnerability,
// shows the items its partner picks up or uses, carries the local player's orbiting friends and thorns, and
// passes the boss fire it walks into on to the local player (whose health both share).
//
// Events:
//   step        easing by a third, the invulnerability copied from the local player (blink every 4 frames),
//               depth -y
//   alarmEvent  2 the flash ends (white again); 8 the blink
//   collisions  an enemy: repelled, then the local player's thorns; boss fire and the enemy projectile: the
//               local player's damage rule
//   draw        shadow, wings (while the local player flies), body, the pose icon, the flash, the friends,
//               item 240's circle
#pragma once
#include <string>

#include "objects.hpp"
#include "player/parent_Jugador.hpp"

namespace game {

class obj_Jugador_Networking : public parent_Jugador {
public:
    TOWER_OBJECT(obj_Jugador_Networking)

    static constexpr int kAlarmFlash = 2, kAlarmInvulnerable = 3, kAlarmPose = 4, kAlarmBlink = 8;

    void create() override;
    void step() override;
    void alarmEvent(int n) override;
    void draw() override;
    void fields(eng::Archive& a) override;

    void onEnemy(eng::Instance& enemy);
    void onBossFire(eng::Instance& fire);  // boss fire or the enemy projectile

    std::string netid = "-1";
    double x2 = 0, y2 = 0;
    double image_Direction = 1;
    double wings_index = 0;
    double sprWings = -1;
    double Show_Item_ID = -1, ShowItemID = -1;
    int flashColor = 16777215;
    double Velocidad_H = 0, Velocidad_V = 0;

private:
    void draw_wings(bool front);
    void draw_friends();
};

}  // namespace game
