// The portal to the Portal floor, made at the room centre when the crawling Skeleton King or the Master
// Mimic dies.
#pragma once
#include "dungeon/floor_exit.hpp"
#include "objects.hpp"

namespace game {

class objPortalTeleport : public FloorExit {
public:
    TOWER_OBJECT(objPortalTeleport)
    static constexpr double kGrace = 60;

    void create() override;
    void step() override;

protected:
    // Floor type 12, level 1.
    void advance() override;
};

}  // namespace game
