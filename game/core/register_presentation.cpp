#include "core/register_presentation.hpp"

#include "core/objEntity.hpp"
#include "core/objObject.hpp"
#include "core/objProjectile.hpp"

namespace game {

void register_core_presentation(eng::Registry& reg) {
    reg.add<objObject>();
    reg.add<objEntity, objObject>().collide(&objEntity::onEntity);
    reg.add<objProjectile, objObject>();
}

}  // namespace game
