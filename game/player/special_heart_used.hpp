// What a spent special heart does. A kind of heart (HeartKind) is the object index of its pickup (210 to
// 214), the same number the player's stack HP_Extra holds in its slots and the co-op message carries.
#pragma once

namespace game {

// The effect of one spent special heart of that kind: the host tells its partner first
// ("specialHeartUsed"), then the kind acts, shows its banner and plays its sound. Any other number does
// nothing beyond the message. It does not depend on who calls it.
//   210 Shield   every player invulnerable for 180 frames, with a dark red burst
//   211 Time     every enemy and boss frozen for 200 frames
//   212 Skull    every enemy and boss loses 20 health and flashes
//   213 Gold     3 to 5 coins at every player (offline or on the host)
//   214 Battery  the active item's charge + 50, never past what it needs
void special_heart_used(double kind);

}  // namespace game
