// Play on the daily-run screen: inert (no press, no fade) until the daily panel has the day's list; then a
// daily run with that list as the run's items, through the character select.
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Menu_Nuevo_DailyRun_Mode_Play : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_DailyRun_Mode_Play)
    obj_Menu_Nuevo_DailyRun_Mode_Play();
    void create() override;
    void mouseEnter() override;
    void leftReleased() override;
    void MenuAction() override;

private:
    bool list_loaded() const;
};

}  // namespace game
