/*
 * Raises the controller's submit event once, on creation; without a network or a controller it
 * does nothing.
 */
#include "frontend/obj_Menu_EnviarPuntuacion.hpp"

#include "engine/core/api.hpp"
#include "frontend/control_GameOver.hpp"
#include "online/online_services.hpp"

namespace game {

void obj_Menu_EnviarPuntuacion::create() {
    if (!network_connected()) return;
    if (auto* over = eng::instance_find<control_GameOver>(0))
        over->event_user(control_GameOver::kSubmitScore);
}

}  // namespace game
