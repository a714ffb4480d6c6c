#include "items/fxMiniLazer.hpp"

#include "core/create_if_known.hpp"
#include "objects.hpp"

namespace game {

eng::Instance* create_mini_lazer(double x1, double y1, double, double) {
    return create_if_known(x1, y1, obj::fxMiniLazer);
}

}  // namespace game
