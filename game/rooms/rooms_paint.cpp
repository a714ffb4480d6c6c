#include "engine/gfx/sprite_bank.hpp"
#include "rooms/rooms_art.hpp"

namespace game {

eng::Image paint_room_frame(int index, int) {
    const eng::SpriteInfo* s = eng::sprites().get(index);
    return eng::Image(s ? s->width : 1, s ? s->height : 1, eng::rgba(128, 128, 128));
}

}  // namespace game
