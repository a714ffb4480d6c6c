/*
 * Answers questions about a challenge and applies its rules to a run, both from one table indexed
 * by id. Ids pass through challenge_of first, which turns what is not a whole number from 0 to 19
 * into -1, so row is reached with valid indices. Applying writes to the floor controller, when
 * there is one, and to the run's globals; the starting goods are handed over as text in
 * global.Challenge_Items.
 */
#include "frontend/challenge_catalogue.hpp"

#include <string>
#include <vector>

#include "core/globals.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/types.hpp"
#include "frontend/frontend_fields.hpp"
#include "texts/lang.hpp"

namespace game {

namespace {

// TreasureKept writes 1 to the treasure room switch, while Unchanged leaves whatever value the
// floor controller already has.
enum class Floor { Unchanged, NoTreasure, TreasureKept, TimesFour };

struct ChallengeRow {
    int basement;
    Floor floor;
    bool no_shooting;           // the player cannot shoot on any floor
    std::vector<double> items;  // first floor: the starting items, repeats included
};

// A row's position is its id and the index is not checked here. A new challenge goes at the end,
// and kChallenges must grow with it or challenge_of will refuse the new id.
const ChallengeRow& row(int id) {
    static const std::vector<ChallengeRow> rows = {
        /* 0 WE ARE THE CHAMPIONS */ {0, Floor::Unchanged, false, {}},
        /* 1 SPEED RUNNER */ {0, Floor::Unchanged, false, {}},
        /* 2 PURITY */ {0, Floor::NoTreasure, false, {}},
        /* 3 XXL */ {0, Floor::TimesFour, false, {}},
        /* 4 CTHULHU MASTER */ {1, Floor::NoTreasure, false, {126, 127, 128, 129, 184}},
        /* 5 THE EVIL DEVELOPER */ {0, Floor::NoTreasure, false, {42, 111}},
        /* 6 RANDOMIZER */ {1, Floor::Unchanged, false, {}},
        /* 7 GREED */ {1, Floor::Unchanged, false, {40, 184}},
        /* 8 DON'T TOUCH ME */ {0, Floor::Unchanged, false, {35}},
        /* 9 BAZOOKA */ {1, Floor::NoTreasure, false, {10, 10, 11, 11, 11, 11, 11, 11, 119}},
        /* 10 LITTLE ONES */ {1, Floor::TreasureKept, true, {280, 281, 282, 283, 284}},
        /* 11 ROCKET MAN */ {1, Floor::TreasureKept, true, {245, 246}},
        /* 12 EYE BLINK */ {1, Floor::NoTreasure, false, {260, 20, 20, 20}},
        /* 13 WEALTH */ {1, Floor::NoTreasure, false, {}},
        /* 14 MUSHROOM POWER */ {0, Floor::NoTreasure, false, {136, 169, 295}},
        /* 15 PRE-ALPHA */ {0, Floor::NoTreasure, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        /* 16 SETBACK */ {1, Floor::Unchanged, false, {}},
        /* 17 OMEGA */ {0, Floor::Unchanged, false, {}},
        /* 18 DEATHMATCH */ {0, Floor::NoTreasure, false, {229, 130}},
        /* 19 MISSION IMPOSSIBLE */ {1, Floor::NoTreasure, false, {132}},
    };
    return rows[size_t(id)];
}

constexpr int kChallenges = 20;
constexpr int kWealth = 13;
constexpr int kOmega = 17;

// The range test comes before the conversion to int; 2.5 then becomes 2, differs from the id and
// gives -1.
int challenge_of(double id) {
    if (id < 0 || id > kChallenges - 1) return -1;
    int n = int(id);
    return eng::eq(double(n), id) ? n : -1;
}

}  // namespace

eng::Value get_challenge(double id, std::string_view word) {
    global.Challenge_Items.clear();
    int k = challenge_of(id);
    // Names and descriptions alternate in the texts, hence the step of two: challenge 4 has its
    // name at 6708 and its description at 6709.
    if (word == "name") return k < 0 ? std::string() : lang(LANG_CHALLENGE_NAME + 2 * k);
    if (word == "description") return k < 0 ? std::string() : lang(LANG_CHALLENGE_DESCRIPTION + 2 * k);
    if (word == "basement") return k < 0 ? 0.0 : double(row(k).basement);
    return -1.0;
}

double get_challenge(double id, double, double apply) {
    global.Challenge_Items.clear();
    if (eng::neq(apply, 1)) return -1;
    // Recorded before the id is checked, so the global also takes an id that has no row.
    global.Modo_Challenge = id;
    int k = challenge_of(id);
    if (k < 0) return -1;
    const ChallengeRow& r = row(k);
    if (FloorRuleFields* floor = floor_controller()) {
        switch (r.floor) {
            case Floor::NoTreasure:
                floor->treasure_room_appear = 0;
                break;
            case Floor::TreasureKept:
                floor->treasure_room_appear = 1;
                break;
            case Floor::TimesFour:
                // This scales the present value, so applying twice to the same controller would
                // turn 10 rooms into 40 and then 160. It must run once per floor.
                floor->rooms *= 4;
                break;
            case Floor::Unchanged:
                break;
        }
        if (r.no_shooting) floor->player_chan_shoot = 0;
    }
    // Type 1 with level 1 marks the start of the run; on other floors the goods are not handed out
    // again.
    if (eng::eq(global.Mapa_Tipo, 1) && eng::eq(global.Mapa_Nivel, 1)) {
        // Each item id is followed by a bar, the last one included, and repeats stay as separate
        // entries, so challenge 9 lists item 10 twice.
        for (double item : r.items) global.Challenge_Items += eng::string(item) + "|";
        if (k == kWealth) global.Jugador_Monedas = 99;
        // Moving the map to type 6 also makes the first floor test above fail from then on.
        if (k == kOmega) {
            global.Mapa_Tipo = 6;
            global.Mapa_Nivel = 1;
        }
    }
    return -1;
}

}  // namespace game
