// The boss-rush arena's controller, which is also the pedestal that calls the next boss. While nothing
// hostile lives, standing on it for 62 frames calls the next of the 33 bosses of the fixed order at the
// room's centre; after each fight the reward pedestal gets a new item. Once all 33 were called, the pedestal
// brings the villain's crown instead (one at a time).
#pragma once
#include <array>
#include <vector>

#include "dungeon/arena_pedestal.hpp"
#include "objects.hpp"

namespace game {

class control_BossRush : public ArenaPedestal {
public:
    TOWER_OBJECT(control_BossRush)

    // The order of the bosses, by catalogue id.
    static constexpr std::array<double, 33> kOrder = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,   10,
                                                      20, 17, 19, 21, 22, 23, 24, 25, 26, 27,  28,
                                                      29, 30, 31, 99, 12, 13, 14, 15, 16, 102, 104};

    std::vector<double> boss_list{kOrder.begin(), kOrder.end()};
    double max_boss = 32;           // index of the last entry
    double current_boss = 0;        // index of the next boss; the number of bosses called so far
    double ad_available = 0;        // 1 once a boss was called, until an advert was offered
    double treasure_available = 0;  // 1 from a boss call until the reward pedestal got its next item

    // A boss comes this far left of and above the room's centre.
    static constexpr double kBossLeft = 8, kBossUp = 16;

    // The fields, and a first reward ready before the first boss.
    void create() override;
    // Only while nothing hostile lives: the pedestal, then the advert and the reward.
    void step() override;
    void fields(eng::Archive& a) override;

private:
    // Answers whether the pedestal acted (a boss called, or the crown asked for): the step ends there.
    bool pedestal();
};

}  // namespace game
