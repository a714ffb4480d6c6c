// The front end's object types for the game's registry, and what it installs on a world.
#pragma once

namespace eng {
class Registry;
class World;
}  // namespace eng

namespace game {

void register_frontend_objects(eng::Registry& reg);
// The end-of-frame restore of a continued run.
void install_frontend(eng::World& w);

}  // namespace game
