// The daily-run panel: it asks the web server for the day's item list when it is made and shows
// "Loading daily run..." until its own request is answered with success; then the day's offer (or, when the
// reward was already paid today, that the daily run is done, in green) and the icons of the listed items in
// one row. A failed request leaves it loading for the life of the screen.
#pragma once
#include <string>
#include <vector>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Menu_Nuevo_DailyRun_Info : public eng::Instance {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_DailyRun_Info)

    double done = 0;    // 1 when the daily reward was paid today
    double loaded = 0;  // 1 once the day's list arrived
    std::string items;  // the list as received
    double request = -1;
    std::vector<double> dailyItem;  // icon sprite per listed item, -1 none
    double dailyCount = 0;
    double items_loaded = 0;
    std::vector<std::string> level;  // the list split at "|"

    void create() override;
    void asyncEvent(const eng::AsyncEvent& e) override;
    void draw() override {}
    void drawEnd() override;
    void fields(eng::Archive& a) override;
};

// The text shown while the day's list has not arrived.
extern const char* const kDailyLoading;

}  // namespace game
