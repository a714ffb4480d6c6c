// The rewarded video's answers: what the free-coins button, and the two controller buttons of the options
// screen through the same handler, do when the advertising service reports on the video.
#pragma once

namespace eng {
struct AsyncEvent;
}

namespace game {

// One advertising event, for a listener whose `waiting` flag is 1 while a video it showed is under way.
// Only that listener acts, so one video pays once however many listen: "finished" (whatever its state: a
// skipped video pays too) adds 50 coins to the bank and writes it, says so (text 5003) and puts the
// volume back by the sound setting; "error" shows the service's error and puts the volume back; "started"
// and "ready" show nothing. "finished" and "error" end the wait. Nothing happens without a network
// connection. Answers whether the coins were paid.
bool rewarded_video_answer(const eng::AsyncEvent& e, double& waiting);

}  // namespace game
