/*
 * Finds the challenges by asking the catalogue for a name at each id from 0 to 998, so a newly
 * named id in that range gets its card without a change here.
 */
#include "frontend/challengeSelectionController.hpp"

#include "engine/core/api.hpp"
#include "frontend/challenge_catalogue.hpp"
#include "frontend/objChallengeSelect.hpp"

namespace game {

void challengeSelectionController::create() {
    SelectCarousel::create();
    for (int id = 0; id <= 998; ++id) {
        if (get_challenge(id, "name").str().empty()) continue;
        if (auto* card = eng::instance_create<objChallengeSelect>(0, 0)) card->playerID = id;
    }
}

}  // namespace game
