// The room layout library: the hand-made furnishings of the fight rooms, one entry per layout, found by
// its name "pr_Sala_" + id.
//
// An entry answers two questions: a field of its header (door flags, door shape, room size) and one of
// its rows of cell characters, each character one 24 x 24 cell of the room. A normal layout has 5 rows of
// 11 cells, a big one 7 rows of 13; rows past the last answer "0", so a builder may ask a normal layout
// for all seven rows of the big grid. Row 0 is the top row, the first character the leftmost cell.
// The data itself is written by tools/layoutgen into layouts_data.cpp.
#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

// Door shapes: an enumeration shared by the layout headers and the room controller's neighbour test
// (it is not a bit mask). The room controller computes 16 for a cell with no occupied neighbour, which
// no layout has.
enum DoorShape : int {
    DOORS_NONE = 0,
    DOORS_U = 1,
    DOORS_R = 2,
    DOORS_D = 3,
    DOORS_L = 4,
    DOORS_UR = 5,
    DOORS_DR = 6,
    DOORS_DL = 7,
    DOORS_UL = 8,
    DOORS_LR = 9,
    DOORS_UD = 10,
    DOORS_ALL = 11,
    DOORS_ULR = 12,
    DOORS_UDR = 13,
    DOORS_DLR = 14,
    DOORS_UDL = 15,
};
constexpr int kDoorShapeCount = 16;

struct DoorFlags {
    bool up = false, down = false, left = false, right = false;
    bool operator==(const DoorFlags&) const = default;
};
// The doors of a shape (0..15); any other value has none.
DoorFlags door_flags(int shape);
// The shape of a set of doors; no door at all is DOORS_NONE.
int door_shape(DoorFlags doors);

// Header fields of an entry, by field number.
namespace layout_field {
constexpr int dup = 0;     // 1: an up door
constexpr int ddown = 1;   // 1: a down door
constexpr int dleft = 2;   // 1: a left door
constexpr int dright = 3;  // 1: a right door
constexpr int type = 4;    // the door shape, always the one the four flags describe
constexpr int Room = 5;    // the room size as a room number: 36 big, 35 normal, 34 (normal as well)
}  // namespace layout_field
constexpr int kLayoutFieldCount = 6;

// Room numbers a header's size field holds. Only whether it is the big room's number has any effect.
constexpr int kLayoutRoomNormal = 35;
constexpr int kLayoutRoomBigger = 36;
constexpr int kLayoutRoomInicial = 34;

// The row table of every entry has this many slots; slots past the layout's rows hold "0".
constexpr int kLayoutRowSlots = 17;

// The cell alphabet. Any other character places nothing, like PF_EMPTY.
constexpr char PF_EMPTY = '0';
constexpr char PF_SPAWNER = '1';
constexpr char PF_BLOCK = '2';
constexpr char PF_TORCH = '3';
constexpr char PF_POT = '4';
constexpr char PF_WATER = '5';
constexpr char PF_PIT = '6';
constexpr char PF_SPIKES_0 = '7';
constexpr char PF_SPIKES_1 = '8';
constexpr char PF_SPIKES_2 = '9';
constexpr char PF_SPIKES_3 = 'a';
constexpr char PF_ICE = 'b';
constexpr char PF_BUMPER = 'c';
constexpr char PF_ICE_SPIKES_0 = 'd';
constexpr char PF_ICE_SPIKES_1 = 'e';
constexpr char PF_ICE_SPIKES_2 = 'f';
constexpr char PF_ICE_SPIKES_3 = 'g';
constexpr char PF_ICE_BUMPER = 'h';
constexpr char PF_ATTRACTOR = 'i';
constexpr char PF_ICE_SPAWNER = 'j';
constexpr char PF_LASER = 'k';
constexpr char PF_SWITCH_RED = 'l';
constexpr char PF_SWITCH_BLUE = 'm';
constexpr char PF_FLOOR_SPIKES = 'n';
constexpr char PF_SPIKE_BLOCK = 'o';
constexpr char PF_SKULL_DOWN = 'q';
constexpr char PF_SKULL_UP = 'r';
constexpr char PF_SKULL_LEFT = 's';
constexpr char PF_SKULL_RIGHT = 't';
constexpr char PF_ROCKS = 'u';
constexpr char PF_BONES = 'v';
constexpr char PF_SMALL_CHEST = 'w';
constexpr char PF_BIG_CHEST = 'x';
constexpr char PF_BOMB_FLOWER = 'y';
constexpr char PF_BELT_0 = 'A';
constexpr char PF_BELT_90 = 'B';
constexpr char PF_BELT_180 = 'C';
constexpr char PF_BELT_270 = 'D';
constexpr char PF_BALL_BLOCK = 'E';
constexpr char PF_MUSIC_0 = 'F';
constexpr char PF_MUSIC_1 = 'G';
constexpr char PF_MUSIC_2 = 'H';
constexpr char PF_MUSIC_3 = 'I';
constexpr char PF_MUSIC_CONTROLLER = 'J';
constexpr char PF_WARP_0 = 'K';
constexpr char PF_WARP_1 = 'L';
constexpr char PF_WARP_2 = 'M';
constexpr char PF_WARP_3 = 'N';

// The two fight-room grids the rows are laid on: the corner of cell (0, 0), and the size in cells.
struct LayoutGrid {
    int x, y;
    int columns, rows;
};
constexpr int kLayoutCell = 24;
constexpr LayoutGrid kNormalGrid{180, 108, 11, 5};
constexpr LayoutGrid kBigGrid{156, 84, 13, 7};

// A door cell as (row, column) of a grid: the middle cell of each edge.
struct LayoutCell {
    int row, column;
    bool operator==(const LayoutCell&) const = default;
};
struct DoorCells {
    LayoutCell up, down, left, right;
};
DoorCells door_cells(const LayoutGrid& grid);

// One entry of the library.
struct RoomLayout {
    const char* name;  // "pr_Sala_" + id
    int id;            // -1 for the template grid, which has neither id nor header
    bool has_header;
    std::array<int, kLayoutFieldCount> header;  // dup, ddown, dleft, dright, type, Room
    int row_count;
    std::array<const char*, 7> rows;

    // Row query: row 0..16; "0" past the last row.
    std::string_view row(int r) const { return r >= 0 && r < row_count ? rows[r] : std::string_view("0"); }
    // Field query: the first value is not looked at (the index passes -1).
    int field(double, int f) const { return has_header && f >= 0 && f < kLayoutFieldCount ? header[f] : 0; }
    bool big() const { return has_header && header[layout_field::Room] == kLayoutRoomBigger; }
};

// The game's library, in id order, the template last.
std::span<const RoomLayout> room_layouts();

// The name of layout `id`: "pr_Sala_" followed by the id in decimal.
std::string layout_name(double id);

// Lookup by name over a set of entries. A name that is not there means the layout does not exist.
class LayoutLibrary {
public:
    explicit LayoutLibrary(std::span<const RoomLayout> entries);
    const RoomLayout* find(std::string_view name) const;
    const RoomLayout* find(double id) const { return find(layout_name(id)); }
    std::span<const RoomLayout> entries() const { return entries_; }

private:
    std::span<const RoomLayout> entries_;
    std::unordered_map<std::string_view, const RoomLayout*> by_name_;
};

// The library of the game (room_layouts()).
const LayoutLibrary& layout_library();

}  // namespace game
