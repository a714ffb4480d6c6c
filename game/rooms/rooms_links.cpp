#include "rooms/rooms_links.hpp"

#include "dungeon/grid_queries.hpp"
#include "engine/core/api.hpp"
#include "engine/random/random.hpp"
#include "items/item_pools.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"

namespace game::rooms_link {

StandIns& stand_ins() {
    static StandIns s;
    return s;
}

eng::Instance* player() {
    eng::World* w = eng::current_world();
    return w ? w->first(obj::obj_Jugador) : nullptr;
}

double player_pet_bonus_block_monster() {
    auto* p = dynamic_cast<obj_Jugador*>(player());
    return p ? p->Pet_Bonus_BlockMonster : 0;
}
double player_pet_bonus_pot_monster() {
    auto* p = dynamic_cast<obj_Jugador*>(player());
    return p ? p->Pet_Bonus_PotMonster : 0;
}

double current_cell_visited() {
    return check_room_visited("centro");
}
double current_cell_code() {
    return check_room("centro");
}

// Stand-in until the chests land: the two kinds of a room's chest cell, with equal chance (one draw).
std::string chest_pools(std::string_view) {
    return eng::choose<const char*>({"gold", "blue"});
}

// Stand-in until the chests land: recorded, and the chest type made by its index when the game has it.
void create_chest(double x, double y, const std::string& kind) {
    stand_ins().chests.push_back({x, y, kind, -1});
    eng::ObjIndex type = kind == "gold"         ? obj::objCofreMiniGold
                         : kind == "blue"       ? obj::objCofreMiniBlue
                         : kind == "experience" ? obj::objCofreMiniExperience
                                                : obj::objCofreMini;
    if (eng::world().registry().get(type)) eng::world().create(x, y, type);
}

// Stand-in until the chests land: recorded, and an obj_Cofre_General made when the game has the type (its
// item is set by the chest's own code once it exists).
eng::Instance* create_chest_big(double x, double y, double item) {
    stand_ins().chests.push_back({x, y, "item", item});
    if (!eng::world().registry().get(obj::obj_Cofre_General)) return nullptr;
    return eng::world().create(x, y, obj::obj_Cofre_General);
}

double get_random_item_from_pool(std::string_view key) {
    return game::get_random_item_from_pool(key);
}

}  // namespace game::rooms_link
