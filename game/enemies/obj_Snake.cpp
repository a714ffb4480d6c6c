/*
 * Runs a catalogue enemy with no strength of its own and, when ids 10 and 36 die, puts one other
 * enemy in their place.
 */
#include "enemies/obj_Snake.hpp"

#include "core/globals.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/slime_body.hpp"
#include "engine/core/api.hpp"
#include "objects.hpp"
#include "player/inventory.hpp"

namespace game {

void obj_Snake::create() {
    EnemyType::create();
    image_speed = 0.2;
}

void obj_Snake::SetupFromCatalogue() {
    EnemyType::SetupFromCatalogue();
    // Set after the base set-up so that no value from there remains.
    Fuerza = 0;
}

// The template's frame without the menu-room target.
void obj_Snake::endStep() {
    // A false result ends the frame before the squash and the behaviour.
    if (!end_step_opening()) return;
    squash_recovery();
    behave();
}

void obj_Snake::releases() {
    if (!enemies_offline_or_host() || player_has_pet(53)) return;
    // Stays null for other ids, which leave nothing behind.
    parent_Enemigo* e = nullptr;
    if (eng::eq(ID, 10))
        e = enemy_create(x, y, 20);
    else if (eng::eq(ID, 36))
        e = spawn(x, y, 19);
    if (e) e->no_drops = 1;
}

}  // namespace game
