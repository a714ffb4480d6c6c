/*
 * Gathers a run's persistent instances, then destroys them while a counter marks the sweep.
 */
#include "player/run_sweep.hpp"

#include <vector>

#include "engine/core/api.hpp"
#include "objects.hpp"

namespace game {

namespace {
int g_sweeps = 0;
}

void sweep_run_instances() {
    ++g_sweeps;
    std::vector<eng::Instance*> lasting;
    for (eng::Instance* i : eng::world().all_in_order())
        if (i->alive() && i->persistent && !i->is(obj::control_Gamepad)) lasting.push_back(i);
    // Checked again, since one destroy event may already have removed a later entry.
    for (eng::Instance* i : lasting)
        if (i->alive()) eng::instance_destroy(i);
    --g_sweeps;
}

bool sweep_under_way() {
    return g_sweeps > 0;
}

}  // namespace game
