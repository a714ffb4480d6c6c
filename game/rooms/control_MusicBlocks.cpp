#include "rooms/control_MusicBlocks.hpp"

#include "dungeon/grid_queries.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/core/types.hpp"
#include "engine/store/archive.hpp"
#include "items/item_pools.hpp"
#include "loot/chests.hpp"
#include "rooms/obj_MusicalBlock.hpp"

namespace game {

void control_MusicBlocks::create() {
    chain = "";
    chain2 = "*";
    // The puzzle exists only on the cell's first visit; later visits build it inert and draw nothing.
    if (!eng::eq(check_room_visited("centro"), 0)) return;
    const double tones = eng::irandom_range(3, 7);
    for (int k = 0; k < int(tones); ++k) chain += eng::choose<const char*>({"0", "1", "2", "3"});
    alarm[0] = kFirstTone;
    pos = 1;
    chain2 = "";
}

void control_MusicBlocks::alarmEvent(int n) {
    if (n != 0 || pos > double(chain.size()) || pos < 1) return;
    const char digit = chain[size_t(pos) - 1];
    const int tone = digit - '0';
    eng::audio_play_sound(melody_tone_sound(tone), 0, false);
    for (eng::Instance* b : eng::world().list(obj::obj_MusicalBlock)) {
        auto* block = static_cast<obj_MusicalBlock*>(b);
        if (block->tone() == tone) block->sound_out();
    }
    alarm[0] = kBetweenTones;
    pos += 1;
}

void control_MusicBlocks::enter_tone(int tone) {
    if (chain2 == "*") return;
    chain2 += char('0' + tone);
    // A wrong tone clears the entry and is dropped itself: it does not start a new try.
    if (chain.compare(0, chain2.size(), chain2) != 0 || chain2.size() > chain.size()) chain2 = "";
    if (chain2 == chain) {
        create_chest_big(x + 12, y + 12, get_random_item_from_pool("treasure"));
        chain2 = "*";
    }
}

void control_MusicBlocks::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("chain", chain)("chain2", chain2)("pos", pos);
}

}  // namespace game
