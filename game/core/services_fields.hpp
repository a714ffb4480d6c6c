// Fields of other subsystems' object types that the core services read, under their owners' names. Each
// owning type takes its struct over as a base beside eng::Instance; the services find it with a type test.
#pragma once

namespace game {

// objJefeSkeletonKingCrawl: 1 while it rises, then 2 and 3 by turns; its theme plays from the first 2 on.
struct SkeletonCrawlFields {
    double phase = 1;
    virtual ~SkeletonCrawlFields() = default;
};

}  // namespace game
