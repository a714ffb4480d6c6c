// The general unlock toast (the boss rush becoming available): a sprite and a text at the view's bottom
// left, for 300 frames.
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objUnlock : public eng::Instance {
public:
    TOWER_OBJECT(objUnlock)

    objUnlock();
    void create() override;
    void alarmEvent(int n) override;
    void draw() override {}  // the toast draws itself in the draw-end pass
    void drawEnd() override;
    void fields(eng::Archive& a) override;

    double spr = -1;
    std::string text;
    double alpha = 0;
    double index = 0;
};

}  // namespace game
