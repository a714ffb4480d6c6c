// Daily Run: with a network connection, a daily run (an endless run with the day's items) through the
// daily-run screen; without one, a message and the mode select built afresh.
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Menu_Nuevo_DailyRun_Mode : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_DailyRun_Mode)
    obj_Menu_Nuevo_DailyRun_Mode();
    void create() override;
    void MenuAction() override;
};

// The message shown when the daily run is chosen without a network connection.
extern const char* const kDailyNeedsNetwork;

}  // namespace game
