/*
 * Keeps at most one pending restore in two file-level variables: a request fills them and the
 * end-of-frame hook uses them up. A later request in the same frame replaces the name, so the last
 * one wins.
 */
#include "frontend/run_restore.hpp"

#include "core/save_file.hpp"
#include "engine/core/api.hpp"
#include "objects.hpp"

namespace game {

namespace {
bool g_requested = false;
std::string g_name = kContinueSnapshot;
}  // namespace

void request_run_restore(const std::string& name) {
    g_requested = true;
    g_name = name;
}
bool run_restore_requested() {
    return g_requested;
}

void perform_run_restore() {
    if (!g_requested) return;
    // Cleared before the attempt, so a restore that fails is not tried again every frame.
    g_requested = false;
    eng::World& w = eng::world();
    if (!continue_snapshot_restore(g_name)) {
        w.room_restart();
        w.settle();
        return;
    }
    if (w.registry().get(obj::fx_Transition_In)) w.create(0, 0, obj::fx_Transition_In);
    w.with(obj::obj_Jugador_Disparo, [&](eng::Instance& shot) { w.destroy(&shot); });
}

void install_run_restore(eng::World& w) {
    g_requested = false;
    auto before = w.hooks.end_frame;
    w.hooks.end_frame = [before] {
        if (before) before();
        perform_run_restore();
    };
}

}  // namespace game
