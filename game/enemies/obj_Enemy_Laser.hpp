// A beam of the laser slime and of a dead Fly Eye: for 60 frames it reaches 301 pixels along `Direction`
// from its anchor (`Parent` -10) or from the instance it follows (`Parent`), and every player it touches
// costs the local player half a heart (TakeOneDamage; the invulnerability paces repeats). Its beam,
// its following and its hit live in its drawing, so they go on while the game is paused.
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Enemy_Laser : public eng::Instance {
public:
    TOWER_OBJECT(obj_Enemy_Laser)

    static constexpr double kFixed = -10;  // Parent value of a beam that stays at its anchor
    static constexpr double kLength = 301;

    void create() override;
    void alarmEvent(int n) override;
    void draw() override;
    void destroy() override;
    void fields(eng::Archive& a) override;

    double Direction = 0;
    double Parent = eng::noone;
    double anchor_x = 0, anchor_y = 0;
    double voice = -1;  // the laser sound it keeps
    std::string netid;
};

}  // namespace game
