// A strip of rising flames far behind the room (placed in rooms): one particle system for its room.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class fx_Flames : public eng::Instance {
public:
    TOWER_OBJECT(fx_Flames)

    void create() override;
    void draw() override;
    void roomEnd() override;
    void cleanUp() override;

private:
    void make_system();
    void free_system();
    int ps_ = -1, pt_ = -1;
};

}  // namespace game
