// The fetcher of the ghost players' names from the online services. The online services are not in the
// game yet: the boot makes one, and it does nothing.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objPlayerNamesUpdate : public eng::Instance {
public:
    TOWER_OBJECT(objPlayerNamesUpdate)
};

}  // namespace game
