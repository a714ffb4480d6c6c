// The developer controller. Its hotkeys (money, chests, enemies, bosses, items, floors, restarts, unlocking
// everything) work only while global.DEBUG_MODE is on, which the shipped game never sets. Its room-start
// labels of the special cells for the run statistics are written in every room, developer mode or not.
//
// Every hotkey that asks for a number uses one rule: the answer counts only when it is a whole number that
// names something that exists (a known enemy, boss or item id, a floor type 1 to 16, a layout id); any
// other answer, a cancel or an empty prompt does nothing.
#pragma once
#include <optional>
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

// The developer prompt: the modal number prompt, then that rule.
std::optional<double> developer_prompt(const std::string& caption, bool (*known)(double));
// What the prompts accept.
bool known_floor_type(double id);
bool known_item(double id);
bool known_layout(double id);
bool known_enemy(double id);
bool known_boss(double id);

class control_Debugger : public eng::Instance {
public:
    TOWER_OBJECT(control_Debugger)
    void create() override;
    void roomStart() override;
    void step() override;
    void fields(eng::Archive& a) override;

    // The layout number of the current room; the room set-up writes it whenever it builds a layout.
    double actual_map_id = -1;

private:
    void unlock_everything();
};

}  // namespace game
