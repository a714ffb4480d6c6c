// What every one of the enemy object types (obj_Skeleton to obj_Mimic) shares: the creation, the loading
// of the kind from the catalogue, the death check, the frame of behaviour around the type's own moves, the
// summon timer, the death additions and the body drawing. Each type derives from it and changes the
// pieces its own rules change.
//
// Events:
//   create       hidden, slow steering, squash 1; the reveal shows the enemy once no room transition runs
//   userEvent    15 SetupFromCatalogue (performed by the creator right after it set ID); 1 HitWall
//   step         death at no health
//   endStep      the movement base, then, unless paused or in a transition: the target rule, the frozen
//                rule, the reveal, the menu-room target, the squash recovery and the type's behaviour
//   alarmEvent   4 the summon timer (then the base's bleed and poison ticks)
//   destroy      the base's death, the removal of the id from the cell's pending list, the splash and
//                debris, the type's own releases
//   draw         the body (tinted grey while frozen, in the champion colour for a champion, flashed while
//                hurt), then the base's drawing
#pragma once
#include "enemies/parent_Enemigo.hpp"
#include "engine/gfx/colour.hpp"

namespace game {

class EnemyType : public parent_Enemigo {
public:
    static constexpr int kSetupFromCatalogue = 15;
    static constexpr int kFrozenGrey = eng::c_grey;

    void create() override;
    void userEvent(int n) override;
    void step() override;
    void endStep() override;
    void alarmEvent(int n) override;
    void destroy() override;
    void draw() override;
    void fields(eng::Archive& a) override;

    // Loads the kind's statistics and looks from the catalogue by ID.
    virtual void SetupFromCatalogue();

    // ---- the shared rules, by name, for the types to call where their frame has them ----
    void target_rule();
    bool frozen() const { return alarm[ENEMY_ALARM_FROZEN] > 0; }
    // The end step's opening that every enemy shares: the entity's step, then nothing while paused or in a
    // room transition, the target rule, a frozen enemy standing, the reveal. False when the frame ends there.
    bool end_step_opening();
    void reveal();
    void menu_room_target();
    void squash_recovery();
    // The current target instance (Objetivo resolved), or null.
    eng::Instance* target() const;
    // One step of `speed` pixels toward (tx, ty) that turns aside from solids; answers whether it moved.
    bool potential_step(double tx, double ty, double speed);
    // The walking sprite that matches the direction of the last step.
    void face_last_step();
    // The sprite its body is drawn with (what a co-op guest's copy shows).
    int drawn_sprite() const { return body_sprite(); }

    double Objetivo =
        eng::noone;  // the target: the player (37), its remote proxy (446), a decoy (54) or a marker
    double Velocidad = 0.2;
    double Summoner = -1, Summon_Time = -1;
    double Sprite_Up = -1, Sprite_Down = -1, Sprite_Left = -1, Sprite_Right = -1, Sprite = -1;
    double Sprite_Die = -1, Sprite_Guts = -1, Sprite_Die_Leftover = -1;
    double shoot_timer = 0;
    double last_dx = 0, last_dy = 1;  // the last walking step, for the facing
    double walk_dir = -1;             // the step planner's heading, -1 before the first step

protected:
    // The type's own behaviour after the squash recovery (the walker's walk by default).
    virtual void behave();
    // The walker's move: one step toward the target while nothing pushes it, else its pushes stop.
    void walk();
    // What the death adds after the id's removal from the cell's list: the walker's splash and floor
    // debris, then the type's own releases.
    virtual void death_additions();
    // The type's own releases at its death (after the splash).
    virtual void releases() {}
    // The body sprite drawn (sprite_index by default).
    virtual int body_sprite() const { return sprite_index; }
    // The body drawing of draw(): tinted grey while frozen, flashed while hurt, and with the champion scale
    // and colour unless `champion_look` is false.
    void draw_body(bool champion_look = true);
};

// The menu rooms, in which enemies wander between the menu's target markers.
bool enemy_menu_room(int room);

}  // namespace game
