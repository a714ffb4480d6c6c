// The game-over screen's controller: on arrival it banks the run's coin pickups (one coin per pickup
// whatever its face value; nothing in challenge 13), grants the characters' completion achievements and
// takes its labels; it draws "GAMEOVER", the run's statistics and the rack of held items. Its user event 0
// submits the score once per stay, never after a challenge or a daily run.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class control_GameOver : public eng::Instance {
public:
    TOWER_OBJECT(control_GameOver)

    static constexpr int kSubmitScore = 0;

    double Enviado = 0;
    // Labels: statistics, my stuff, time, enemies, floor (or round), coins, health items.
    std::string label_stats, label_stuff, label_time, label_enemies, label_floor, label_coins, label_health;
    std::vector<std::string> level;  // the held-item list split at "|"
    std::vector<double> shownItem;   // icon per entry, -1 none yet
    double items_loaded = 0;
    double retrieved_data = 0;
    std::string stat_time, stat_enemies, stat_floor, stat_level, stat_coins, stat_health;

    void create() override;
    void roomStart() override;
    void userEvent(int n) override;
    void draw() override {}
    void drawEnd() override;
    void fields(eng::Archive& a) override;

    void SubmitScore();
};

// A run time in frames as hours, minutes and seconds of at least two digits each ("00:07:05").
std::string run_time_text(double frames);
// The completion achievement of characters 0 to 9 ("" for others).
const char* completion_achievement(int character);

}  // namespace game
