// What the deaths of the two kings guarding the end floor write and leave (the crawling Skeleton King and
// the Master Mimic): the portal to floor type 12 and each one's half of the boss-rush unlock.
#pragma once

namespace game {

// The portal `objPortalTeleport` at the room centre + (-12, -12) and a cyan flash of 30 frames, unless the
// room is the boss rush.
void open_boss_portal();
// Writes "BRU" `key` = 1; when "BRU" `other` is 1 and `key` was 0 before, the unlock notice (`objUnlock`
// with the boss-rush icon and text 7043, at the view's bottom left) and `sndCharacterUnlocked`.
void write_boss_rush_half(const char* key, const char* other);

}  // namespace game
