// The rewarded video's answers: what the free-coins button and the two controller buttons of the options
// screen do when the advertising service reports on the video (finished, started, ready, error).
#pragma once

namespace eng {
struct AsyncEvent;
}

namespace game {

// One advertising event as the rewarded video answers it. This build has no advertising service, so no
// such event arrives and the answer does nothing yet.
void rewarded_video_answer(const eng::AsyncEvent& e);

}  // namespace game
