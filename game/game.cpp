#include "game.hpp"

namespace game {

namespace {
constexpr int kBootRoom = 0;
}

void register_objects(eng::Registry& reg) { reg.finalize(); }

void install(eng::World& w, const LaunchOptions&) {
    eng::RoomDef boot;
    boot.index = kBootRoom;
    boot.name = "room_Boot";
    w.add_room(std::move(boot));
}

int first_room(const eng::World&) { return kBootRoom; }

}  // namespace game
