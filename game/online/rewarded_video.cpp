#include "online/rewarded_video.hpp"

#include "engine/core/instance.hpp"

namespace game {

void rewarded_video_answer(const eng::AsyncEvent&) {}

}  // namespace game
