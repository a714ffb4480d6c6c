/*
 * Hurts enemies by nearness on a repeating alarm: each area starts its tick alarm in create, and
 * the alarm event calls damage_area_tick and sets the alarm again. The toxic area also runs a life
 * alarm that ends it. The aura has no such alarm and moves in step instead.
 */
#include "items/damage_areas.hpp"

#include "assets.hpp"
#include "core/helpers.hpp"
#include "core/notices.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"

namespace game {

void damage_area_tick(const eng::Instance& area, double damage, int colour) {
    std::vector<parent_Enemigo*> near;
    eng::with<parent_Enemigo>([&](parent_Enemigo& e) {
        if (area.distance_to_instance(e) < 20 && !e.flashing()) near.push_back(&e);
    });
    // Hurting runs apart from the search, so a death cannot disturb it; an enemy that has died
    // since it was gathered is skipped.
    for (parent_Enemigo* e : near) {
        if (!e->alive()) continue;
        e->hurt(damage, parent_Enemigo::HurtFlash::None);
        floating_text_for(e->x, e->y, eng::string(damage), colour, true, 60);
    }
}

void objToxicArea::create() {
    sprite_index = spr::sprToxicPuddle;
    // 1.
    alarm[kAlarmLife] = 25;
    // Ticks fall on frames 1, 11 and 21 before the life of 25 runs out, so one puddle takes at
    // most 3 points from an enemy.
    alarm[kAlarmTick] = 1;
    image_alpha = 0.5;
    depth = -600;
    if (!snapshot()) return;
    targetListBased = 1;
    destroyable = 0;
}

void objToxicArea::alarmEvent(int n) {
    if (n == kAlarmTick) {
        damage_area_tick(*this, 1, eng::make_colour_rgb(0, 255, 0));  // 2
        alarm[kAlarmTick] = 10;
    } else if (n == kAlarmLife) {
        eng::instance_destroy(this);  // 3
    }
}

void objToxicArea::destroy() {
    Objetivos.clear();
    parent_Bullet::destroy();
}

void objCthulhuAura::create() {
    sprite_index = spr::sprCthulhuAura;
    // 1.
    alarm[kAlarmTick] = 1;
    image_alpha = 0.5;
    depth = -600;
    if (!snapshot()) return;
    targetListBased = 1;
    destroyable = 0;
}

void objCthulhuAura::step() {
    // 2. Toward the pointer, a tenth of the way each frame.
    x = tween_to(x, eng::mouse_x(), 10);
    y = tween_to(y, eng::mouse_y(), 10);
}

void objCthulhuAura::alarmEvent(int n) {
    if (n != kAlarmTick) return;
    damage_area_tick(*this, 5, eng::make_colour_rgb(128, 0, 128));  // 3
    alarm[kAlarmTick] = 10;
}

void objCthulhuAura::destroy() {
    Objetivos.clear();
    parent_Bullet::destroy();
}

}  // namespace game
