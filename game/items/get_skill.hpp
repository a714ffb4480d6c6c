// The active items: what using the held active item does, and what the game asks of it.
#pragma once

namespace game {

// What get_skill answers about an active item.
enum SkillQuery { SKILL_CAST_TIME };

// Uses the active item `id` as the player and answers `query` about it (SKILL_CAST_TIME: the frames the
// player holds the item pose).
double get_skill(double id, SkillQuery query);

}  // namespace game
