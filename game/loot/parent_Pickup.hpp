// The base of every pickup lying on a room's floor (coins, gems, keys, the boss key, bombs, hearts and the
// special hearts). It gives each the hop it makes when it shows itself, the delay before it can be taken,
// its flight from bomb blasts, its separation from other pickups, its shadow, the record it leaves in the
// floor's room memory, and its co-op messages. Pickups take no notice of the pause flag.
//
// Events, as the rest of the game relies on them:
//   create      the hop (Y 0, vy -2, g 0.2), the 50-frame no-collect timer 0, a network id; on the host of an
//               online game "pickupSpawn". A creator may set timer 0 or a velocity right after creation.
//   step        the hop, and the late chime while the sliding room transition runs
//   alarmEvent  1 removal (the heart swaps), 8 the late chime
//   destroy     removed while the room lives (collected, swapped, a message): "pickupDestroyed" on the host
//   roomEnd     one room-memory record (kind, cell, position)
//   collisions  any player character (offline or on the host, effects at the toucher), a local co-op
//               companion (on every machine, effects at obj_Jugador), other pickups, bomb blasts
//   draw        the shadow on the floor, then the pickup lifted by its hop
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "engine/gfx/colour.hpp"
#include "objects.hpp"

namespace game {

class obj_Jugador;

// What a collection shows and plays at the collecting player.
struct PickupFeedback {
    int sound = -1;
    std::string text;
    int colour = eng::c_white;
};

class parent_Pickup : public eng::Instance {
public:
    TOWER_OBJECT(parent_Pickup)

    static constexpr int kAlarmNoCollect = 0, kAlarmRemove = 1, kAlarmChime = 8;
    static constexpr double kNoCollectFrames = 50;
    // Pickups keep the purse, keys and bombs within this.
    static constexpr double kCounterCap = 99;
    // The item that pulls pickups in (and stops refused ones being pushed away).
    static constexpr double ITEM_MAGNET = 60;

    void create() override;
    void step() override;
    void alarmEvent(int n) override;
    void destroy() override;
    void roomEnd() override;
    void draw() override;
    void fields(eng::Archive& a) override;

    // Collision events (registered by object index for the player types).
    void onPlayer(eng::Instance& who);
    void onLocalPlayer(eng::Instance& who);
    void onPickup(parent_Pickup& other);
    void onBlast(eng::Instance& blast);

    // The kind number of its room-memory record: its object index (a special heart's kind for those).
    virtual double memory_kind() const { return object_index; }

    double Y = 0;    // drawing offset of the hop; negative is above the floor
    double vy = -2;  // hop speed, negative upward
    double g = 0.2;  // hop gravity
    std::string netid;
    double Valor = 1;                         // worth in gold (coins and gems)
    double Posicion_i = -1, Posicion_j = -1;  // the floor cell it was made in
    double appeared = 0;                      // 1 once it has shown itself
    double taken = 0;                         // 1 once collected: a pickup is taken at most once

protected:
    // The kind's part of creation: animation speed, worth, frame, its cell, hidden until it appears.
    void kind_create(double speed, double valor, double frame);
    // The kind's part of the step: depth, damping, the magnet, the appearance, walls.
    void kind_step();
    // The kind's acceptance test and gain, made together: false when refused (nothing changed). A take fills
    // in what the collection shows.
    virtual bool take(obj_Jugador& p, PickupFeedback& fb);
    // Runs after the collection's feedback, before the removal.
    virtual void after_take(obj_Jugador&) {}
    // How fast a refused pickup is pushed away from the touching player.
    virtual double refusal_speed() const { return 2; }
    // The sound of its appearance (-1 none).
    virtual int appear_sound() const { return -1; }
    // The frame drawn, and what is drawn over it.
    virtual double drawn_frame() const { return image_index; }
    virtual void draw_overlay() {}
    // Vanishes at the next frame while a pickup of `kind` takes its place.
    void swap_into(eng::ObjIndex kind);

private:
    void collect(eng::Instance& toucher, eng::Instance& effects_at);
    void step_away(double dir, double dist);
};

// The step every kind runs: the base part, then the kind part.
class PickupKind : public parent_Pickup {
public:
    void step() override {
        parent_Pickup::step();
        kind_step();
    }
};

}  // namespace game
