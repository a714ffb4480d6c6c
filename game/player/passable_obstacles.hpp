// The kinds a flying player character passes, and the guard that clears their solidity for one move.
#pragma once
#include <utility>
#include <vector>

#include "engine/core/api.hpp"
#include "objects.hpp"

namespace game {

// The eleven kinds a flying player character passes; pits alone with hover boots.
inline constexpr eng::ObjIndex kFlyThrough[] = {
    obj::obj_Void,
    obj::obj_Bloqueador,
    obj::obj_Rocas,
    obj::obj_Skeletons,
    obj::obj_Vasija,
    obj::obj_Antorcha,
    obj::obj_Agua,
    obj::obj_Bloqueador_Activado_Rojo,
    obj::obj_Bloqueador_Activado_Azul,
    obj::objSkullFlame,
    obj::obj_Bloqueador_Laser,
};

// Clears the solid flag of the passable kinds for the move's two position tests and gives each instance
// back the solidity it had.
class PassableObstacles {
public:
    PassableObstacles(bool hover, bool flying) {
        auto pass = [&](eng::ObjIndex t) {
            eng::with(t, [&](eng::Instance& i) {
                saved_.push_back({&i, i.solid});
                i.solid = false;
            });
        };
        if (flying)
            for (eng::ObjIndex t : kFlyThrough) pass(t);
        else if (hover)
            pass(obj::obj_Void);
    }
    PassableObstacles(const PassableObstacles&) = delete;
    PassableObstacles& operator=(const PassableObstacles&) = delete;
    ~PassableObstacles() { restore(); }
    void restore() {
        for (auto& [i, s] : saved_) i->solid = s;
        saved_.clear();
    }

private:
    std::vector<std::pair<eng::Instance*, bool>> saved_;
};

}  // namespace game
