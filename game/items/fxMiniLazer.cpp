#include "items/fxMiniLazer.hpp"

#include "engine/core/api.hpp"
#include "engine/core/world.hpp"
#include "objects.hpp"

namespace game {

eng::Instance* create_mini_lazer(double x1, double y1, double, double) {
    if (!eng::world().registry().get(obj::fxMiniLazer)) return nullptr;
    return eng::instance_create(x1, y1, obj::fxMiniLazer);
}

}  // namespace game
