// The Creep (boss 16), a walker of the charging family: it never winds up or dashes.
#pragma once
#include "bosses/charger.hpp"
#include "objects.hpp"

namespace game {

class objJefeCreep : public ChargerBoss {
public:
    TOWER_OBJECT(objJefeCreep)
};

}  // namespace game
