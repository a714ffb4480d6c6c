// A floor cell of a room's shell. Its creation draws one of the floor type's variants, stamps that cell of
// the floor sheet into the floor layer and removes the object, so nothing of it is left after the room's
// first frame.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Suelo : public eng::Instance {
public:
    TOWER_OBJECT(obj_Suelo)
    void create() override;
};

}  // namespace game
