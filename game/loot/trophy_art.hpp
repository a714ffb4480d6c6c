// The trophies' looks, painted by our code at start-up: the villain's crown, its dark form and his
// moustache.
#pragma once

namespace game {

// The sprite bank entries with their geometry and, unless `geometry_only`, their painted frames.
void register_trophy_sprites(bool geometry_only = false);

}  // namespace game
