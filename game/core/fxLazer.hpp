// A short beam from its own position to (X2, Y2): a shield link or a bounced shot, for 10 frames.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class fxLazer : public eng::Instance {
public:
    TOWER_OBJECT(fxLazer)

    void create() override;
    void alarmEvent(int n) override;
    void draw() override;
    void fields(eng::Archive& a) override;

    double X2 = 0, Y2 = 0;
};

}  // namespace game
