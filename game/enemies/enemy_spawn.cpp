/*
 * Turns a catalogue id into a live enemy: look up the object type, create the instance, give it
 * its ID, then fire the setup event. Callers must accept null, which covers an unknown id and an
 * enemy that did not survive its setup. The champion roll is a separate step for an enemy whose
 * Max_HP and Fuerza are already in place, since it multiplies them.
 */
#include "enemies/enemy_spawn.hpp"

#include <string>

#include "core/globals.hpp"
#include "enemies/enemy_catalogue.hpp"
#include "enemies/enemy_type.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"

namespace game {

eng::ObjIndex enemy_object(double id) {
    double ai = get_enemy(id, ENEMY_AI);
    if (ai < 0) return -1;
    if (eng::world().registry().get(eng::ObjIndex(ai))) return eng::ObjIndex(ai);
    return obj::obj_Skeleton;
}

parent_Enemigo* enemy_create(double x, double y, double id) {
    eng::ObjIndex type = enemy_object(id);
    if (type < 0) {
        eng::log("enemy: no kind with the id {}; nothing is made", eng::string(id));
        return nullptr;
    }
    auto* e = eng::as<parent_Enemigo>(eng::instance_create(x, y, type));
    if (!e) return nullptr;
    // The ID must be set before the setup event, which looks the enemy up by it; creation has
    // already run without it.
    e->ID = id;
    e->event_user(EnemyType::kSetupFromCatalogue);
    // Setup can remove the instance, and the caller then gets null instead of a dead enemy.
    return e->alive() ? e : nullptr;
}

parent_Enemigo* spawn(double x, double y, double id) {
    eng::ObjIndex type = enemy_object(id);
    if (type < 0) {
        eng::log("spawn: no enemy kind with the id {}; nothing is made", eng::string(id));
        return nullptr;
    }
    auto* e = eng::as<parent_Enemigo>(eng::instance_create(x, y, type));
    if (!e) return nullptr;
    e->ID = id;
    e->xscale = 0.25;
    e->yscale = 0.25;
    e->event_user(EnemyType::kSetupFromCatalogue);
    return e->alive() ? e : nullptr;
}

parent_Enemigo* spawn(double x, double y, std::string_view id) {
    double v = 0;
    // Text that does not parse is refused, so it cannot pass as id 0, which is a real kind.
    if (!eng::parse_real(id, v)) {
        eng::log("spawn: the enemy id \"{}\" is no number; nothing is made", std::string(id));
        return nullptr;
    }
    return spawn(x, y, v);
}

void mob_become_champion(parent_Enemigo& e) {
    // A percentage: a Mapa_Tipo of 3 gives 5 + 3 = 8. The 101 below exceeds any roll under 100, so
    // it always succeeds.
    double c = 5 + global.Mapa_Tipo;
    if (eng::eq(global.Modo_Challenge, 0) || eng::eq(global.Modo_Challenge, 19)) c = 101;
    if (!(eng::random(100) < c)) return;
    e.champion_xscale = 1.15;
    e.champion_yscale = 1.15;
    // The roll includes both ends, 0 to 5, matching the six colours. The same number picks the
    // colour and the case below, so their orders must agree.
    int kind = int(eng::irandom(5));
    static const int kColours[6] = {ChampionColor::Red,  ChampionColor::Yellow, ChampionColor::Green,
                                    ChampionColor::Blue, ChampionColor::Orange, ChampionColor::Fuchsia};
    e.champion_color = kColours[kind];
    switch (kind) {
        case 0:
            e.Max_HP *= 4;
            break;
        case 1:
        case 4:
        case 5:
            e.Max_HP *= 2;
            e.Fuerza *= 2;
            break;
        default:
            e.Max_HP *= 2;
            break;
    }
    // Without this a champion raised from 10 to 40 health would start with 10.
    e.HP = e.Max_HP;
}

bool priestslime_exists() {
    for (parent_Enemigo* e : enemies())
        if (eng::eq(e->ID, 54)) return true;
    return false;
}

}  // namespace game
