// The parent of every enemy and, through parent_Jefe, of every boss. It holds the fields the rest of the
// game reads from any enemy and does their common housekeeping.
//
// Events, as the rest of the game relies on them:
//   create      the fields below and the camera's follow marker
//   destroy     the enemy's death and its rewards (enemy_death); whatever removed the enemy. Leaving the
//               room removes enemies without it.
//   beginStep   the pause hold of timers 0 to 10, death at no health, the damping of pushes, the two item
//               auras, the removal of enemies that leave view 0 (outside the rooms that keep them), AI
//   alarmEvent  9 bleed tick, 10 poison tick
//   collisions  bombs and other enemies push it away; spikes and fire hurt it under held items
//   leftHeld    the shots of item 502 (Fire Trail) while the pointer holds on it
//   draw        the orbiting item friends, the bonus mark and the health strip (enemy types draw their
//               body first, then call this)
#pragma once
#include <string>
#include <vector>

#include "core/colours.hpp"
#include "core/objEntity.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_Fuego;

class parent_Enemigo : public objEntity {
public:
    TOWER_OBJECT(parent_Enemigo)

    // Timer slots shared by every enemy and boss.
    static constexpr int ENEMY_ALARM_HURT_FLASH = 2;
    static constexpr int ENEMY_ALARM_SPAWN_FREEZE = 3;
    static constexpr int ENEMY_ALARM_SUMMON = 4;
    static constexpr int ENEMY_ALARM_BLEED = 9;
    static constexpr int ENEMY_ALARM_POISON = 10;
    static constexpr int ENEMY_ALARM_FROZEN = 11;

    void create() override;
    void destroy() override;
    void beginStep() override;
    void alarmEvent(int n) override;
    void draw() override;
    void leftHeld() override;
    void fields(eng::Archive& a) override;

    // Collision events.
    void onEnemy(parent_Enemigo& other);
    void onBomb(eng::Instance& bomb);
    void onFloorSpikes(eng::Instance& spikes);
    void onSpikeHazard(eng::Instance& hazard);
    void onFire(obj_Jefe_Fuego& fire);

    // How a hit shows on the body: no flash, the hurt flash started unless it runs, or (re)started.
    enum class HurtFlash { None, UnlessRunning, Restart };
    // Every loss of health of an enemy goes through here. Takes `amount` of health and shows the hit as
    // `how` says for `frames` in `colour` (-1: the hurt colour); a hit that empties the health destroys the
    // enemy at once when `kill_now`, else the next begin step does.
    void hurt(double amount, HurtFlash how, double frames = 0, int colour = -1, bool kill_now = false);
    // The common hit: the hurt flash for `frames` unless it runs.
    void hurt(double amount, double frames, bool kill_now) {
        hurt(amount, HurtFlash::UnlessRunning, frames, -1, kill_now);
    }
    // Starts the hurt flash for `frames` in the hurt colour (whether or not it runs).
    void flash(double frames) {
        alarm[ENEMY_ALARM_HURT_FLASH] = frames;
        flash_colour = kHurtColour;
    }
    // The hurt flash runs (timer 2 above 0).
    bool flashing() const { return alarm[ENEMY_ALARM_HURT_FLASH] > 0; }
    // The kind's catalogue id plus 500 for a boss: the id the hit rules and the arcade rounds speak in.
    double combined_id() const { return ID + 500 * IsBoss; }

    double ID = -1;  // catalogue id (an enemy id, or a boss id when IsBoss)
    double AI = -1;  // the kind's object type, filled at the first begin step
    double IsBoss = 0;
    std::string netid;
    double HP = 1, Max_HP = 1;
    double Fuerza = 1;  // contact damage in half hearts, read by the player's contact rules
    double Immune = 0;
    double Sangrando = 0, Envenenado = 0;  // bleed and poison stacks still to tick
    double Sad_Hit = 0;
    double aura_delay = 0;
    double marked = 0;
    double noExp = 0, no_drops = 0, bonus_marked = 0;
    double petAdded = 0;
    double champion_xscale = 1, champion_yscale = 1;
    int champion_color = eng::c_white;
    std::vector<double> Friends{-1};  // item ids of the orbiting friends; slot 0 always -1
    double Friends_R = 0;
    double hasSkull = 0;
    int Color_Sangre = 0;
    double Sonido_Muerte = -1;
    // The teleport request of the casters, set by a hit on a Wizard Slime.
    double Teleport = 0;
    // The colour the hurt flash fills the body with: the hurt colour, unless the hit that started the
    // flash asked for another.
    int flash_colour = kHurtColour;

    // Whether the draw shows the health strip under the body: while the enemy can be seen. Bosses show
    // none (their bar is the HUD's); the types that hide it or show it later say so here.
    virtual bool health_strip_shown() const;
};

// Every live enemy (bosses included), in creation order.
std::vector<parent_Enemigo*> enemies();

}  // namespace game
