// The ghost rival (enemy id 65), the only enemy of the Avarice floor: it looks like one of the playable
// characters, shows a nickname over its head, strolls from spawn marker to spawn marker, and once its
// target comes within 72 pixels (between collision boxes) walks at it firing bursts of enemy bullets along
// its facing. The room spawner never makes it a champion.
//
// Events (beside the template's, enemy_type.hpp):
//   create       a character's look (17 weighted slots), a name from the shuffled nickname list ("" when
//                the list is empty), a random marker to stroll to, a burst of 6 to 10 shots
//   endStep      the template's frame, then engage (half speed while the shot timer is below 20) or
//                stroll to the marker and rest there, then its animation
//   alarmEvent   7 one shot of the burst (200 frames of rest after the last); 8 the rest ends: a new marker
//   draw         the body, the name outlined in black at half size, then the base's drawing
#pragma once
#include <array>
#include <string>

#include "enemies/enemy_type.hpp"
#include "frontend/frontend_fields.hpp"

namespace game {

class obj_EnemyPlayer : public EnemyType, public CharacterPerformer {
public:
    TOWER_OBJECT(obj_EnemyPlayer)

    static constexpr int kAlarmShot = 7;
    static constexpr int kAlarmRest = 8;
    static constexpr double kEngageDistance = 72;
    static constexpr double kShotRearm = 25;          // frames between shots of a burst
    static constexpr double kBurstRest = 200;         // frames after a burst
    static constexpr double kSlowShotTimer = 20;      // half speed while the shot timer is below it
    static constexpr double kShootingPoseTimer = 40;  // the shooting pose while the shot timer is below it
    static constexpr double kMarkerToCentre = 12;     // a marker's middle, from its position

    void create() override;
    void endStep() override;
    void alarmEvent(int n) override;
    void draw() override;
    void fields(eng::Archive& a) override;

    // The character a ghost looks like, from a draw of 0 to 16: 0 in six slots, 1 and 5 in three each,
    // 2, 3, 4, 6 and 7 in one each.
    static int character_of_slot(int slot);

    std::string name;
    double spawner = eng::noone;  // the obj_Enemigo_Spawner it strolls to
    double dir = 0;               // facing and shot direction: 0 right, 1 up, 2 left, 3 down
    double Disparo_Move = 1;      // the muzzle's side, flipped at every shot
    double bullets = 6;           // shots left in the burst

private:
    void shoot();
    void animate(bool moving, bool attacking);
    // The four sprites of a pose, in the order of `dir` (right, up, left, down).
    std::array<double, 4> pose(int which) const;
};

}  // namespace game
