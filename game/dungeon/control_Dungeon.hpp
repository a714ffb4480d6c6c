// The floor controller: one persistent instance that stands in room_RunStart for the whole run and owns the
// floor model. Its Create event is the floor generator (every floor advance runs it again); its Step keeps
// the floor-wide duties; its Room Start ends any pause and marks the player's cell visited.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "dungeon/cells.hpp"
#include "engine/core/instance.hpp"
#include "frontend/frontend_fields.hpp"
#include "objects.hpp"

namespace game {

template <class T>
using DungeonGrid = std::array<std::array<T, kDungeonSize>, kDungeonSize>;  // [column i][row j]

// A cell of the grid, as the generator's working lists hold them.
struct GridCell {
    int i = 0, j = 0;
};

class control_Dungeon : public eng::Instance, public FloorRuleFields {
public:
    TOWER_OBJECT(control_Dungeon)

    // ---- the grid ----
    double Dungeon_Ancho = kDungeonSize, Dungeon_Alto = kDungeonSize;
    DungeonGrid<double> Dungeon{};              // cell codes, 0 = no room
    DungeonGrid<double> Dungeon_Visitado{};     // 1 once the player has entered the cell
    DungeonGrid<double> Dungeon_Seed{};         // each room seeds the generator with UNIQUE_MAP_SEED + this
    DungeonGrid<std::string> Dungeon_Enemigos;  // enemy ids each followed by "|"; emptied once spawned
    double iri = 0, irj = 0;                    // the start cell

    // ---- the floor's contents: what lies on each pedestal or in each chest now (-1 nothing) ----
    double Dungeon_Boss = -1;  // boss catalogue id; -1 no boss, or beaten
    double Dungeon_Boss_Chest = -1;
    double Dungeon_Tesoro = -1, Dungeon_Tesoro_Unknown = -1;
    std::array<double, 3> Dungeon_Shop{}, Dungeon_Shop_Price{};
    std::array<double, 3> Dungeon_HealthShop{}, Dungeon_HealthShop_Price{};
    std::array<double, 3> God_Shop{}, God_Shop_Price{};
    double Ultimo_Yo_Item = 1;
    double KeyMimic_Value = 1;

    // ---- per-floor counters and flags, reset by every generation (with the floor rules of the base:
    // rooms, treasure_room_appear, player_chan_shoot, player_recharge) ----
    double special_rooms = 2, first_visit = 1;
    double keyDropped = 0, bombDropped = 0, Especial_Usada = 0;
    double Ronda = 1, map_revealed = 0;
    std::string nombre_mapa;
    // The minimap's own fields, reset here at every generation.
    std::string lang90, timer_stamp;
    double room_easing = 0;
    // The world frame whose interface drawing last read the pause input (not kept in the snapshot).
    double pause_test_frame = -1;

    // The items the player holds, in pick-up order, kept for the whole run. Entry 0 is a placeholder 0; a
    // lost item leaves a 0 in its slot.
    std::vector<double> Jugador_Items{0};

    void create() override;
    void step() override;
    void alarmEvent(int n) override;
    void roomStart() override;
    // The minimap, the floor's name and the run timer; the minimap's tap and Escape or M pause.
    void drawGui() override;
    void fields(eng::Archive& a) override;

    // The floor as --dump-floor writes it: grid, cell seeds, enemy lists, boss and room contents.
    void floor_fields(eng::Archive& a);

    // ---- the generator's steps, in the order Create runs them ----
    // The special-room codes a floor may place, before any is placed.
    std::vector<double> special_list();
    // Every cell empty, unvisited, without enemies, with a fresh seed (column by column).
    void clear_grid();
    // Grows `rooms` normal cells from the start cell (fewer when the frontier runs out).
    void grow();
    // The empty cells next to a normal cell, in scan order.
    std::vector<GridCell> boundary_cells();
    // Places the boss, treasure, shop, miniboss, secret and special cells on the boundary.
    void place_cells(std::vector<double>& specials);
    void place_big_cells();
    void fill_enemy_lists();
    void apply_size_items();
    void fill_contents();

    // The cell codes at (i, j) with the grid's bounds checked: -1 outside.
    double cell(int i, int j) const;
    // The cell's own seed (Dungeon_Seed), 0 outside the grid.
    double cell_seed(int i, int j) const;

    // Alarm numbers.
    static constexpr int kHeldItemCheck = 1;
    static constexpr int kTimerRefresh = 7;
    static constexpr int kFloorName = 9;
};

// The floor controller, or null when none exists.
control_Dungeon* dungeon();

// The seed of the player's cell (global.Posicion_i / Posicion_j); 0 without a floor controller or outside
// the grid.
double current_cell_seed();
// Seeds the game's generator for cell (i, j) as every room of that cell is built: UNIQUE_MAP_SEED plus the
// cell's seed (plus 0 outside the grid or without a floor controller).
void reseed_for_cell(double i, double j);
// The same for the player's cell.
void reseed_for_current_cell();

}  // namespace game
