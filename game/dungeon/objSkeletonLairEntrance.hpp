// The way down to the Skeleton's Lair, made where a key mimic was blown up.
#pragma once
#include "dungeon/floor_exit.hpp"
#include "objects.hpp"

namespace game {

class objSkeletonLairEntrance : public FloorExit {
public:
    TOWER_OBJECT(objSkeletonLairEntrance)
    static constexpr double kGrace = 60;

    void create() override;
    void step() override;

protected:
    // Floor type 15, level 1.
    void advance() override;
};

}  // namespace game
