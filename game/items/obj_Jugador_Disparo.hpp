// The standard shot (object 44): a lobbed round that flies level at a drawn height of 16 px for its range,
// then sinks and dies at height 8. It is the only player shot that walls stop; it flies over water and
// pits. Its hits on enemies, props and spikes go through the hit rules.
//
// Events: create (muzzle, the 35-shot cap, the item copies, the snapshot); step (walls, bombs, blocks and
// doors, then the flight, then enemies and props; everything held while paused); draw (the sinking, the
// shadow and the body); alarms 3, 4, 5 and 8 (the item turns and the burst); outside the room it dies;
// destroy (impact, and the items that act where a shot ends).
#pragma once
#include "items/parent_Bullet.hpp"

namespace game {

class obj_Jugador_Disparo : public parent_Bullet {
public:
    TOWER_OBJECT(obj_Jugador_Disparo)

    static constexpr int kMaxShots = 35;

    void create() override;
    void step() override;
    void draw() override;
    void alarmEvent(int n) override;
    void outsideRoom() override;
    void destroy() override;
    void fields(eng::Archive& a) override;

    double Altura = 16;
    double Rebotes = 2;
    double Sustain_Time = 60;
    double shadow_size = 4;
    double Angulo = 0;
    double boneAngle = 0;

    // Whether the player held each of these items when the shot was made; the flight reads only these.
    double player_item_21 = 0, player_item_30 = 0, player_item_42 = 0, player_item_53 = 0, player_item_84 = 0,
           player_item_86 = 0, player_item_87 = 0, player_item_91 = 0, player_item_116 = 0,
           player_item_119 = 0, player_item_151 = 0, player_item_157 = 0, player_item_202 = 0,
           player_item_226 = 0, player_item_306 = 0, player_item_311 = 0, player_item_322 = 0,
           player_item_323 = 0, player_item_329 = 0, player_item_336 = 0;

private:
    // The contacts of step 3; false when the shot is gone.
    bool walls_and_bombs();
    void flight();
    void pull_enemies();
    void props();
};

}  // namespace game
