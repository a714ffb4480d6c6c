// The player's clone (objPlayerClone): a grey, half-transparent copy of the player that stands 24 px to one
// side of it (or, a stone clone, where it was made), fires the player's ammunition in the player's fire
// direction once the fire timer the player's fire events set runs out, and lives 600 frames. Its timers run
// through a pause. Made by The Gang and Stone Clone, by pet 49 when the player is hurt and by Reinforcements
// (item 340) when the player fires; it ends with its room.
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objPlayerClone : public eng::Instance {
public:
    TOWER_OBJECT(objPlayerClone)

    static constexpr int kAlarmLife = 0, kAlarmFire = 1;

    void create() override;
    void step() override;
    void alarmEvent(int n) override;
    void destroy() override;
    void fields(eng::Archive& a) override;

    double right = 0;            // 1: 24 px right of the player; 0: left
    double stone = 0;            // 1: stays where it was made
    std::string shootDirection;  // "right", "left", "up", "down", or "" before the first order
};

// How many clones exist.
int clone_count();
// A new clone at (x, y), standing at the player's right (or left), or where it is with `stone`.
objPlayerClone* make_clone(double x, double y, bool right, bool stone = false);
// Every clone fires `word` ("up", "down", "left", "right") after `delay` frames; a newer order replaces a
// pending one.
void order_clones(const std::string& word, double delay);
// The angle of a fire word: 0 right, 180 left, 90 up, 270 down; -1 for none.
double fire_word_angle(const std::string& word);

}  // namespace game
