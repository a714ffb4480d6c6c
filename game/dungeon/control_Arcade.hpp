// The arcade arena's controller, which is also the pedestal that starts each round. Standing on it for 62
// frames starts a round: control_Dungeon.Ronda goes up by one and the round's enemies come one at a time,
// each at a spawn marker away from the player. Once all were sent and none lives, the round ends: the next
// one is made harder and the reward pedestal gets a new item. On an online guest it only draws itself.
#pragma once
#include <array>

#include "dungeon/arena_pedestal.hpp"
#include "objects.hpp"

namespace game {

class control_Arcade : public ArenaPedestal {
public:
    TOWER_OBJECT(control_Arcade)

    double Min_Time_Enemies = 20;   // lower bound of the spawn interval, frames
    double Max_Time_Enemies = 120;  // spawn interval of the current round, frames
    double Time_Reduction = 7;      // frames taken off the interval at each round end
    double Enemies_Per_Round = 5;   // enemies of the current round
    double Enemies_This_Round = 0;  // spawns made in the round, the attempts that found no marker included
    double bossNumber = -20;        // while above 0, each spawn is a boss of the budget list and lowers it
    double ronda_activa = 0;        // 1 while a round runs

    static constexpr int kSpawnAlarm = 0;
    static constexpr double kHeldSpawn = 240;
    // The boss budget's list, drawn with equal chance.
    static constexpr std::array<double, 9> kBudgetBosses = {1, 2, 0, 5, 6, 10, 17, 21, 22};
    // A spawn lies at least this far from the player.
    static constexpr double kSpawnClearance = 50;

    void create() override;
    // The round end, then the pedestal.
    void step() override;
    // One spawn.
    void alarmEvent(int n) override;
    void fields(eng::Archive& a) override;

private:
    bool runs_rounds() const;
    void round_end();
    void pedestal();
    void spawn_one();
};

}  // namespace game
