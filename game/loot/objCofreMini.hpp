// The small loot chests: objCofreMini and its five coloured kinds, which differ only in their sprite and
// their loot table (Pool). A small chest pops up where it is made, is sealed for 45 frames, opens when a
// player touches it, spills its loot table's pickups at its feet and vanishes 120 frames later. One still
// closed when its room ends is remembered in the room memory (its kind is its object index, 138 to 143) and
// made afresh on re-entry; an opened one is not, so its loot is never repeated.
//
// Events, as the rest of the game relies on them:
//   create      frame 0, hidden, the pop-in scales, its cell, the 45-frame seal (alarm 1), a network id;
//               on the host of an online game "chestSpawn"
//   endStep     the pop-in scales, the hop, the appearance (visible, pop, puff, chime); nothing while the
//               sliding room transition runs
//   alarmEvent  0: the burst and smoke, then removal
//   destroy     sndChestDisappear
//   roomEnd     the room-memory record, only while closed
//   collisions  any player character (offline or on the host; a local co-op companion on every machine)
//               opens it and pushes it 0.5 px away; pickups touching it are pushed 0.8 px away
//   draw        the shadow, then the chest lifted by its hop, squashed by its pop-in
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objCofreMini : public eng::Instance {
public:
    TOWER_OBJECT(objCofreMini)

    static constexpr int kAlarmVanish = 0, kAlarmSeal = 1;
    static constexpr double kSealFrames = 45, kVanishFrames = 120;

    void create() override;
    void endStep() override;
    void alarmEvent(int n) override;
    void destroy() override;
    void roomEnd() override;
    void draw() override;
    void fields(eng::Archive& a) override;

    void onPlayer(eng::Instance& who);
    void onPickup(eng::Instance& pickup);

    // Opens it when it is closed and its seal has run out: frame 1, removal 120 frames later, its loot table,
    // sndChestOpen. True when it opened now.
    bool open();
    // Opens a co-op guest's copy when the host says the chest opened ("chestOpened"): as open(), without the
    // seal and without loot (the host's pickups arrive as their own messages).
    void open_as_copy();

    std::string Pool = "chp_mini";  // the loot table it spills
    std::string netid;
    double Posicion_i = -1, Posicion_j = -1;  // the floor cell it was made in
    double xScale = 0.5, yScale = 0;          // the pop-in scales
    double Y = 0, vy = 0, g = 0.2;            // the hop: drawing offset, speed, gravity
    double effect = 0;                        // 1 once the appearance puff has played

protected:
    // A kind's creation: the parent's, then its own table and sprite.
    void kind(const char* pool, int sprite);
};

class objCofreMiniBlue : public objCofreMini {
public:
    TOWER_OBJECT(objCofreMiniBlue)
    void create() override;
};
class objCofreMiniGold : public objCofreMini {
public:
    TOWER_OBJECT(objCofreMiniGold)
    void create() override;
};
class objCofreMiniExperience : public objCofreMini {
public:
    TOWER_OBJECT(objCofreMiniExperience)
    void create() override;
};
class objCofreMiniKeys : public objCofreMini {
public:
    TOWER_OBJECT(objCofreMiniKeys)
    void create() override;
};
class objCofreMiniBombs : public objCofreMini {
public:
    TOWER_OBJECT(objCofreMiniBombs)
    void create() override;
};

// The hop every chest makes: Y moves by vy; a landing with more than 1 px per frame bounces back at half the
// speed (true: the bounce sound is due), a softer one stops; gravity 0.2 pulls while it is not below the
// floor.
bool chest_hop(double& Y, double& vy, double g);

}  // namespace game
