// The player's clones (objPlayerClone): copies beside the player that fire when the player fires. Their
// object type is not in the game yet; until it is, a clone is made only when the type is registered and the
// fire order reaches none.
#pragma once
#include <string>

namespace game {

// How many clones exist.
int clone_count();
// A new clone at (x, y), standing at the player's right (or left).
void make_clone(double x, double y, bool right);
// Every clone fires `word` ("up", "down", "left", "right") after `delay` frames; a newer order replaces a
// pending one.
void order_clones(const std::string& word, double delay);

}  // namespace game
