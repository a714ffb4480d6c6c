#include "items/objPlayerClone.hpp"

#include "core/create_if_known.hpp"
#include "engine/core/api.hpp"
#include "objects.hpp"

namespace game {

int clone_count() {
    return eng::instance_number(obj::objPlayerClone);
}

void make_clone(double x, double y, bool) {
    create_if_known(x, y, obj::objPlayerClone);
}

void order_clones(const std::string&, double) {}

}  // namespace game
