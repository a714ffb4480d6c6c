#include "rooms/control_MusicBlocks.hpp"

#include "engine/core/api.hpp"
#include "engine/core/types.hpp"
#include "engine/store/archive.hpp"
#include "rooms/rooms_links.hpp"

namespace game {

void control_MusicBlocks::create() {
    chain = "";
    chain2 = "*";
    // The puzzle exists only on the cell's first visit; later visits build it inert and draw nothing.
    if (!eng::eq(rooms_link::current_cell_visited(), 0)) return;
    const double tones = eng::irandom_range(3, 7);
    for (int k = 0; k < int(tones); ++k) chain += eng::choose<const char*>({"0", "1", "2", "3"});
    alarm[0] = 60;
    pos = 1;
    chain2 = "";
}

void control_MusicBlocks::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("chain", chain)("chain2", chain2)("pos", pos);
}

}  // namespace game
