// What the core services (music, lighting, developer keys, speech box) read and call outside the core: the
// floor controller, the player, the enemy and boss makers, the floor advance, the doors and the catalogues.
// Every such access goes through this one file, so each link is made in one place.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Instance;
}

namespace game::services_link {

// check_room("centro"): the code of the current cell (-1 without a floor controller).
double current_cell_code();
// control_Dungeon.Dungeon_Seed at (Posicion_i, Posicion_j); 0 without a floor controller.
double current_cell_seed();
// control_Dungeon.Dungeon_Boss = id; nothing without a floor controller.
void set_floor_boss(double id);

// The player obj_Jugador, or null.
eng::Instance* player();
// player_has_item(id).
bool player_has_item(double id);
// obj_Jugador.Pet_Bonus_Boss_ShadowSlime is set.
bool player_has_shadow_pet_bonus();
// player_get_item(id, 1) with its banner, or player_get_item(id) without one.
void player_get_item(double id, bool show_text);
// obj_Jugador.Cargas = obj_Jugador.Cargas_Max.
void player_fill_charge();

// spawn(x, y, enemy id) and spawn_boss(x, y, boss id).
void spawn(double x, double y, double id);
void spawn_boss(double x, double y, double id);
// The floor advance: dungeon_goto_level(type, level) and dungeon_next_level().
void dungeon_goto_level(double type, double level);
void dungeon_next_level();
// A general chest obj_Cofre_General at (x, y) with `ID`, `locked` and sub-image 0.
void create_general_chest(double x, double y, double id, double locked);
// Shuts every door of the room: a door not showing its hidden frame 3 shows frame 1, with one door-slam
// sound sprSpikeBlockHit per door.
void doors_shut_all();

// Whether the enemy catalogue and the boss catalogue give an object type for the id.
bool enemy_catalogue_has_object(double id);
bool boss_catalogue_has_object(double id);

// objJefeSkeletonKingCrawl's phase while one exists.
std::optional<double> skeleton_crawl_phase();

// The calls behind the links whose owners are not in the build yet; tests read them.
struct StandIns {
    std::vector<std::string> calls;  // "spawn_boss 1 100 50", "chest 12 0 40 60", ... in order
};
StandIns& stand_ins();

}  // namespace game::services_link
