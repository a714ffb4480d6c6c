#include "dungeon/floor_advance.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/globals.hpp"
#include "core/notices.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/map_catalogue.hpp"
#include "engine/core/api.hpp"
#include "engine/core/log.hpp"
#include "engine/services/message.hpp"
#include "engine/services/system_info.hpp"
#include "engine/store/files.hpp"
#include "online/online_services.hpp"
#include "player/obj_Jugador.hpp"
#include "player/run_sweep.hpp"
#include "rooms_index.hpp"

namespace game {

const char* const kNetworkRequiredMessage =
    "Internet connection is required to continue. Please check you connection and load the autosaved game.";

namespace {

// Acts only on a phone-style build without a network connection while adverts are on (never in this
// configuration): the run is saved and left for the title screen.
bool network_gate() {
    if (eng::os_type() == eng::OsType::Windows || network_connected() || !eng::eq(global.NO_ANUNCIOS, 0))
        return false;
    eng::show_message(kNetworkRequiredMessage);
    std::string why;
    if (!eng::world().save_snapshot(eng::data_path("temp"), &why))
        eng::log("continue snapshot not saved: {}", why);
    for (eng::ObjIndex shot : {obj::obj_Jugador_Disparo, obj::obj_Jugador_Disparo_Fuego, obj::obj_Dummy})
        eng::with(shot, [](eng::Instance& i) { eng::instance_destroy(i); });
    sweep_run_instances();  // the player's end makes no end fade inside it: the snapshot just saved stays
    eng::room_goto(rm::room_Title);
    return true;
}

// Only the floor types of the catalogue are ever generated: a step past the last type (the next-floor item
// on type 16) gives a fresh floor of type 16, and a type below 1 or between two types is brought back into
// the catalogue's range.
void keep_in_catalogue() {
    double& t = global.Mapa_Tipo;
    double kept = std::isfinite(t) ? std::clamp(std::round(t), 1.0, double(kFloorTypes)) : 1.0;
    if (!eng::eq(kept, t)) eng::log("floor type {} has no floor; type {} is generated", t, kept);
    t = kept;
}

void leave_for_new_floor() {
    Globals& g = global;
    keep_in_catalogue();

    // The room memory of the old floor is forgotten.
    size_t n = size_t(std::max(0.0, g.Dungeon_Room_Items_Cantidad));
    for (std::vector<double>* v : {&g.Dungeon_Room_Items_ID, &g.Dungeon_Room_Items_x, &g.Dungeon_Room_Items_y,
                                   &g.Dungeon_Room_Items_i, &g.Dungeon_Room_Items_j})
        for (size_t k = 0; k < n && k < v->size(); ++k) (*v)[k] = -1;
    g.Dungeon_Room_Items_Cantidad = 0;

    eng::room_goto(rm::room_Inicial);
    g.UNIQUE_MAP_SEED += 1;
    if (obj_Jugador* p = player()) {
        p->bosskey = 0;
        p->x = p->xstart;
        p->y = p->ystart;
    }
    const eng::View& v = eng::view();
    create_map_text(v.x + v.w / 2, v.y + v.h / 2, get_map(g.Mapa_Tipo, MAP_NOMBRE).str(), "");
    if (control_Dungeon* d = dungeon()) d->create();
}

}  // namespace

void dungeon_next_level() {
    Globals& g = global;
    if (network_gate()) return;
    g.Mapa_Nivel += 1;
    if (g.Mapa_Nivel >= get_map(g.Mapa_Tipo, MAP_SUBNIVELES).num()) {
        g.Mapa_Nivel = 1;
        g.Mapa_Tipo += 1;
    }
    leave_for_new_floor();
}

void dungeon_goto_level(double type, double level) {
    Globals& g = global;
    g.Mapa_Tipo = type;
    g.Mapa_Nivel = level;
    if (network_gate()) return;
    if (level >= 2) {
        g.Mapa_Nivel = 1;
        g.Mapa_Tipo = type + 1;
    }
    leave_for_new_floor();
}

}  // namespace game
