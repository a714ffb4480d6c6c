#include "bosses/objJefeBigsnakePart.hpp"

namespace game {

bool snake_part_shielded(const eng::Instance&) {
    return false;
}

}  // namespace game
