/*
 * Ends a listener's wait when its video finishes or fails, and pays coins only for a finished one.
 * The coins are added before the bank is written, so the save holds the new sum.
 */
#include "online/rewarded_video.hpp"

#include "core/boot.hpp"
#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "engine/core/instance.hpp"
#include "engine/core/types.hpp"
#include "engine/services/message.hpp"
#include "online/online_services.hpp"
#include "texts/lang.hpp"

namespace game {

bool rewarded_video_answer(const eng::AsyncEvent& e, double& waiting) {
    if (e.kind != eng::AsyncKind::Ads || !eng::eq(waiting, 1) || !network_connected()) return false;
    const std::string type = e.str("type");
    if (type == "finished") {
        // With the flag cleared, a second "finished" event fails the check at the top and pays
        // nothing.
        waiting = 0;
        global.Monedas_General += 50;
        save_write_coin_bank();
        apply_sound_state();
        eng::show_message(lang(5003));
        return true;
    }
    if (type == "error") {
        waiting = 0;
        apply_sound_state();
        eng::show_message("Did Error [" + e.str("error") + "] " + e.str("message"));
    }
    return false;
}

}  // namespace game
