// The game's boot as the player sees it, for tests that run the whole game: from the logo to the title,
// with any intro scene skipped the player's way (two left-button taps, down one frame and up the next,
// while an intro room is current). `frame` runs one frame of the test's world with the given input.
#pragma once
#include <functional>

#include "engine/core/api.hpp"
#include "engine/input/input.hpp"
#include "rooms_index.hpp"

namespace boot {

// The rooms of the intro that the logo leads through before the title.
inline bool intro_room(int room) {
    for (int r :
         {game::rm::cutscene01, game::rm::cutscene03, game::rm::cutscene01_02, game::rm::cutscene03_02,
          game::rm::cutscene02, game::rm::cutscene01_03, game::rm::cutscene04})
        if (room == r) return true;
    return false;
}

// Starts the world in the logo and runs it until the title is current, at most `limit` frames; answers the
// frames it ran (the caller checks that the title was reached).
inline int logo_to_title(eng::World& w, const std::function<void(const eng::RawInput&)>& frame,
                         int limit = 3000) {
    w.start(game::rm::room_Logo);
    int n = 0;
    bool down = false;
    for (; n < limit && w.room() != game::rm::room_Title; ++n) {
        eng::RawInput in;
        if (intro_room(w.room())) {
            down = !down;
            in.pointer[0].down[0] = down;
        } else {
            down = false;
        }
        frame(in);
    }
    return n;
}

}  // namespace boot
