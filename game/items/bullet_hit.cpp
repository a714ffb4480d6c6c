/*
 * Resolves a shot's contact with breakable scenery in a fixed order: the flash is made while shot
 * and target both still exist, then the target goes, and the shot is judged last.
 */
#include "items/bullet_hit.hpp"

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "engine/core/api.hpp"
#include "items/parent_Bullet.hpp"
#include "player/inventory.hpp"

namespace game {

namespace {

// One still image of the hit sprite, turned toward the target, in front of everything.
void hit_flash(const parent_Bullet& shot, const eng::Instance& target) {
    eng::Instance* e = create_effect(shot, target.x, target.y, spr::sprBulletMuzzyHits, 0);
    if (!e) return;
    // irandom includes its upper bound, so a sprite of 4 images draws 0 to 3; the max keeps the
    // bound at 0 for a sprite without images.
    e->image_index = eng::irandom(eng::max(0, double(e->image_number() - 1)));
    e->image_angle = eng::point_direction(shot.x, shot.y, target.x, target.y);
    e->depth = -999;
}

}  // namespace

void bullet_hit_destructable(parent_Bullet& shot, eng::Instance& prop) {
    if (prop.sprite_index == spr::sprPot) prop.event_user(0);  // the pot's own break
    hit_flash(shot, prop);
    // The pot's own event may already have ended it.
    if (prop.alive()) eng::instance_destroy(prop);
    if (eng::truthy(shot.destroyable) && !player_has_item(119) && !eng::truthy(shot.GhostBullet))
        eng::instance_destroy(shot);
}

void bullet_hit_spikes(parent_Bullet& shot, eng::Instance& spikes) {
    hit_flash(shot, spikes);
    if (spikes.alive()) eng::instance_destroy(spikes);
    if (eng::truthy(shot.destroyable) && !player_has_item(119)) eng::instance_destroy(shot);
}

}  // namespace game
