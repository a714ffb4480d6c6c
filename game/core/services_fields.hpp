// Fields of other subsystems' object types that the core services read, under their owners' names. Each
// owning type takes its struct over as a base beside eng::Instance; the services find it with a type test.
#pragma once

namespace game {

// obj_Jugador: 1 while pet 34 (the Shadow Slime) is equipped; the darkness mask stays off then.
struct PlayerLightFields {
    double Pet_Bonus_Boss_ShadowSlime = 0;
    virtual ~PlayerLightFields() = default;
};

// objJefeSkeletonKingCrawl: 1 while it rises, then 2 and 3 by turns; its theme plays from the first 2 on.
struct SkeletonCrawlFields {
    double phase = 1;
    virtual ~SkeletonCrawlFields() = default;
};

}  // namespace game
