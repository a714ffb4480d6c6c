/*
 * Counts the like neighbours first, then picks the edge from the one missing side or the corner
 * from the two adjoining sides present.
 */
#include "rooms/autotile.hpp"

namespace game {

int autotile_frame(bool l, bool r, bool u, bool d) {
    const int n = int(l) + int(r) + int(u) + int(d);
    if (n == 4) return 0;
    if (n == 3) {
        if (!u) return 1;
        if (!r) return 2;
        if (!d) return 3;
        return 4;
    }
    if (n == 2) {
        if (r && d) return 5;
        if (l && d) return 6;
        if (r && u) return 7;
        if (l && u) return 8;
    }
    return 0;
}

}  // namespace game
