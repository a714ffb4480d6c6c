// The chests' own art and sounds, made by our painter and synthesiser: the six small chests (shut, open),
// the item chest (shut, open, locked), the item chest's twinkle and the puff chests pop up with; the lid's
// creak, the vanishing whoosh and the appearance's shimmer.
#pragma once

namespace game {

void register_chest_sprites();
void register_chest_sounds();

}  // namespace game
