// The active items: get_skill performs the effect of an active item at once and answers its cast time,
// the frames the player holds the item above its head and cannot fire.
//
// The use key, the HUD's item slot, the use on attack and the Panic button call it with the held item and
// SKILL_CAST_TIME; the Usable Rune replays its absorbed items with SKILL_PERFORM; the co-op layer performs a
// partner's use with the partner's avatar as the acting player.
#pragma once
#include "engine/core/instance.hpp"

namespace game {

// The modes of get_skill.
enum SkillQuery { SKILL_PERFORM = 0, SKILL_CAST_TIME = 2 };

// The two ids that draw an active item instead of naming one.
constexpr double SKILL_RANDOM_AB = -1, ITEM_HOCUS_POCUS = 110;

// Uses the active item `id`. `acting` (taken only while online) is the player whose position and firing
// timers the effects use; `user` is the instance the use runs for (the local co-op companion when its hurt
// sets off the Panic button); both default to the local player. Answers the cast time in frames for
// SKILL_CAST_TIME and 0 for SKILL_PERFORM. Ids without an effect play the use sound and answer 30.
double get_skill(double id, SkillQuery mode, eng::Instance* acting = nullptr, eng::Instance* user = nullptr);

// The id a use of `id` performs: -1 draws from groups A and B, 110 (Hocus Pocus) from groups A, B and C;
// any other id is itself.
double skill_draw(double id);

// Whether the effect of `id` runs only on the host of an online game (an online guest skips it).
bool skill_host_only(double id);

}  // namespace game
