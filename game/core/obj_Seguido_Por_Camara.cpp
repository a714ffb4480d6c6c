/*
 * Keeps a marker on the position of another instance, held by id and looked up again in each step,
 * until the lookup fails.
 */
#include "core/obj_Seguido_Por_Camara.hpp"

#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"

namespace game {

void obj_Seguido_Por_Camara::step() {
    eng::Instance* e = eng::resolve(ID);
    if (!e) {
        eng::instance_destroy(this);
        return;
    }
    x = double(e->x);
    y = double(e->y);
}

void obj_Seguido_Por_Camara::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("ID", ID);
}

}  // namespace game
