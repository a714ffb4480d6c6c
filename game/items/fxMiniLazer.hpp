// The zap fxMiniLazer: a short beam drawn from one point to another where an item's lightning strikes. Its
// object type is not in the game yet; until it is, a zap is made only when the type is registered.
#pragma once
#include "engine/core/instance.hpp"

namespace game {

// A zap from (x1, y1) to (x2, y2); answers it, or null while its type is not in the game.
eng::Instance* create_mini_lazer(double x1, double y1, double x2, double y2);

}  // namespace game
