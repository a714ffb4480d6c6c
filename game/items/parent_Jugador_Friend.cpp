#include "items/parent_Jugador_Friend.hpp"

#include "core/create_if_known.hpp"

namespace game {

eng::Instance* create_companion(double x, double y, eng::ObjIndex type) {
    return create_if_known(x, y, type);
}

}  // namespace game
