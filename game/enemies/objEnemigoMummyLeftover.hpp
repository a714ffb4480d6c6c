// What a Mummy Slime leaves when it dies: after 300 frames it rises again as a new Mummy Slime, unless the
// room has no enemy left before then (it then crumbles into smoke).
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objEnemigoMummyLeftover : public eng::Instance {
public:
    TOWER_OBJECT(objEnemigoMummyLeftover)

    void create() override;
    void alarmEvent(int n) override;
    void step() override;
    // The host tells the guests it is gone.
    void destroy() override;
    void fields(eng::Archive& a) override;

    std::string netid;
};

}  // namespace game
