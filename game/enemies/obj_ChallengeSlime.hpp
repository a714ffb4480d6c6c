// The Thief Slime of the challenge room (enemy id 26): placed in room_Challenge rather than spawned, it sets
// its own id and set-up, never moves, always shows its up-facing walking sprite, and drops a coin for every
// shot that hits it (the hit rule does that for id 26). Its death shuts the doors and lets out two Black
// Slime bosses.
//
// Events (beside the template's, enemy_type.hpp):
//   create       id 26; on a cell visited before, dies at once without drops or bosses; else its set-up:
//                the template's loading, 1 to 31 hit points (more under pet 54's ability), and one time
//                in three an ordinary death at once; smoke puffs mark its place
//   endStep      the template's frame with no walk: its engine motion is cancelled every frame
//   destroy      the template's death, then the two bosses (offline or on the host, unless `noboss`), the
//                doors shut with their thud, the gore
//   draw         the body without champion look; no health strip (parent_Enemigo knows the kind)
#pragma once
#include "enemies/enemy_type.hpp"

namespace game {

class obj_ChallengeSlime : public EnemyType {
public:
    TOWER_OBJECT(obj_ChallengeSlime)

    static constexpr double kThiefSlime = 26;
    static constexpr double kBlackSlimeBoss = 6;
    static constexpr double kHpPet = 54;  // its ability adds up to 20 hit points

    void create() override;
    void endStep() override;
    void draw() override;
    void SetupFromCatalogue() override;
    void fields(eng::Archive& a) override;

    double noboss = 0;  // 1: its death releases no bosses

protected:
    // After the base's death: the two bosses, the doors shut with their thud, then the gore.
    void death_additions() override;
};

// Where the thief slime stands in room_Challenge: the middle of the room, between its four doors.
constexpr double kThiefSlimeX = 312, kThiefSlimeY = 168;

}  // namespace game
