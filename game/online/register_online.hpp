// The online folder's object types for the game's registry.
#pragma once

namespace eng {
class Registry;
}

namespace game {

void register_online_objects(eng::Registry& reg);

}  // namespace game
