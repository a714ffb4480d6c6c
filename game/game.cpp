#include "game.hpp"

#include "core/globals.hpp"
#include "engine/store/archive.hpp"
#include "items/register_items.hpp"

namespace game {

namespace {
constexpr int kBootRoom = 0;
}

void register_objects(eng::Registry& reg) {
    register_item_objects(reg);
    reg.finalize();
}

void install(eng::World& w, const LaunchOptions&) {
    w.hooks.globals = [](eng::Archive& a) { global.fields(a); };
    // A restart of the whole game starts from the state of a fresh program; the first room's boot then
    // reads the save file again.
    w.hooks.game_restart = [] { global = Globals{}; };
    eng::RoomDef boot;
    boot.index = kBootRoom;
    boot.name = "room_Boot";
    w.add_room(std::move(boot));
}

int first_room(const eng::World&) { return kBootRoom; }

}  // namespace game
