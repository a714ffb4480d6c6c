// get_skill: the use of an active item in its nine steps, and the effect of every active item id.
//
// Words used below: the acting player is the player whose position and firing timers an effect uses (the
// partner's avatar when the co-op layer performs a partner's use); the user is the instance the use runs
// for; `p` is the local player, whose statistics, hearts and flags the effects change on every side.
#include "items/get_skill.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "assets.hpp"
#include "bosses/parent_Jefe.hpp"
#include "bosses/spawn_boss.hpp"
#include "core/effects.hpp"
#include "core/globals.hpp"
#include "core/net.hpp"
#include "core/notices.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/floor_advance.hpp"
#include "dungeon/grid_queries.hpp"
#include "dungeon/obj_Puerta.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/objFallingRock.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/core/log.hpp"
#include "engine/core/types.hpp"
#include "engine/core/value.hpp"
#include "engine/gfx/colour.hpp"
#include "frontend/progression.hpp"
#include "items/item_catalogue.hpp"
#include "items/item_pools.hpp"
#include "items/item_scripts.hpp"
#include "items/objPlayerClone.hpp"
#include "items/obj_Dummy.hpp"
#include "items/obj_Jugador_Chaos_Zone.hpp"
#include "items/obj_Jugador_Disparo_Estatico.hpp"
#include "items/obj_Jugador_Disparo_Fuego.hpp"
#include "items/obj_Jugador_Disparo_Laser.hpp"
#include "items/obj_Jugador_Totem_Vortex.hpp"
#include "items/parent_Bullet.hpp"
#include "loot/chests.hpp"
#include "loot/create_bomb.hpp"
#include "loot/objBomb.hpp"
#include "loot/objBombExplosion.hpp"
#include "loot/objExperienceOrb.hpp"
#include "loot/obj_Cofre_Pickup.hpp"
#include "loot/reward_pedestals.hpp"
#include "loot/shop_pedestals.hpp"
#include "objects.hpp"
#include "player/inventory.hpp"
#include "player/level_up.hpp"
#include "player/obj_Jugador.hpp"
#include "player/player_hit.hpp"
#include "rooms_index.hpp"

namespace game {

namespace {

using eng::eq;

// The cast time answered for an effect that sets none of its own: id 22 answers 30, while id 124
// overwrites it with 100.
constexpr double kDefaultCast = 30;
// The sprite of the coins that Boats and coins fires.
constexpr double kCoinShotSprite = spr::sprBulletCoin;

// The groups skill_draw picks from. The group is drawn first and the id within it second, so ids
// are not equally likely: for SKILL_RANDOM_AB, 22 comes up once in 16 draws (1/2 x 1/8) and 56
// once in 22 (1/2 x 1/11). With the third group added, an id of kGroupC has 1/3 x 1/6, once in 18.
constexpr std::array<double, 8> kGroupA{22, 25, 27, 31, 32, 38, 43, 47};
constexpr std::array<double, 11> kGroupB{56, 63, 71, 72, 73, 74, 75, 76, 77, 80, 83};
constexpr std::array<double, 6> kGroupC{89, 97, 104, 105, 106, 108};

// Ids whose effect get_skill skips on an online side that is not the host. The sound and the
// spending of a one-use item still happen there, but the case that sets the cast time does not
// run: 124 answers 100 on the host and 30 on the other side.
constexpr std::array<double, 38> kHostOnly{31,  32,  54,  71,  83,  104, 106, 108, 114, 118, 124, 125, 141,
                                           142, 143, 154, 158, 163, 164, 165, 166, 171, 188, 201, 222, 223,
                                           229, 244, 245, 250, 251, 269, 270, 279, 286, 292, 294, 303};

template <size_t N>
double pick(const std::array<double, N>& group) {
    // The upper bound of irandom is included, hence N - 1: kGroupC draws an index from 0 to 5.
    return group[size_t(eng::irandom(double(N) - 1))];
}

// Every live instance of a type (children included), gathered first so that the effect may destroy them.
std::vector<eng::Instance*> all_of(eng::ObjIndex obj) {
    std::vector<eng::Instance*> out;
    eng::with(obj, [&](eng::Instance& i) { out.push_back(&i); });
    return out;
}

bool is_boss(const parent_Enemigo& e) {
    return eng::truthy(e.IsBoss);
}

// The live enemies, bosses included or not.
std::vector<parent_Enemigo*> live_enemies(bool bosses) {
    // The answer is a list of its own, so a caller may destroy enemies while walking it. It is
    // tested for life here, at gathering time.
    std::vector<parent_Enemigo*> out;
    for (parent_Enemigo* e : enemies())
        if (e->alive() && (bosses || !is_boss(*e))) out.push_back(e);
    return out;
}

void remove(eng::Instance* i) {
    // Tested again at the moment of removal, because an entry of a gathered list can have died
    // since, for instance through the destruction of an earlier one.
    if (i && i->alive()) eng::instance_destroy(i);
}

void restart(int snd) {
    // Stopping first keeps quick repeats from piling up copies of the same sound.
    eng::audio_stop_sound(snd);
    eng::audio_play_sound(snd, 0, false);
}

eng::Instance* make(double x, double y, eng::ObjIndex obj) {
    return eng::instance_create(x, y, obj);
}

// A pickup thrown with a random speed in [-1, 1) on each axis.
void toss(double x, double y, eng::ObjIndex obj) {
    if (eng::Instance* i = make(x, y, obj)) {
        i->hspeed = eng::random_range(-1, 1);
        i->vspeed = eng::random_range(-1, 1);
    }
}

// An enemy hit with a red floating number that starts to vanish after 60 frames.
void numbered_hit(parent_Enemigo& e, double amount) {
    e.hurt(amount, parent_Enemigo::HurtFlash::Restart, 4);
    floating_text_for(e.x, e.y, eng::string(amount), eng::make_colour_rgb(255, 0, 0), true, 60);
}

// A bomb whose fuse starts at its last frame.
void instant_bomb(double x, double y) {
    // The cast also covers a call that made no bomb: a null pointer casts to null and nothing is
    // set.
    if (auto* b = dynamic_cast<objBomb*>(create_bomb(x, y))) b->explode_soon();
}

// The random item of the two portable shops: any catalogue id, outside the pools.
void give_random_item(obj_Jugador& p) {
    // With 300 items the draw is 0 to 299. The id is settled once and then used for the shown
    // name, the charges and the effect, so these agree.
    const double item = eng::irandom(global.Numero_De_Items - 1);
    p.Show_Item_ID = item;
    create_map_text(eng::room_width() / 2, -10, get_item(item, ITEM_NAME).str(),
                    get_item(item, ITEM_DESC).str());
    std::vector<double>* list = held_items();
    if (eng::truthy(get_item(item, ITEM_USABLE).num())) {
        const double charges = get_item(item, ITEM_CHARGES).num();
        // The charge carries over but is cut to the new item's size: 5 charges become 3 for an
        // item of 3, while 2 stay 2, so the new item is not filled by the swap.
        p.Cargas = std::min(p.Cargas, charges);
        p.Cargas_Max = charges;
        if (list) list->push_back(item);
        global.Jugador_Item_Usable = item;
    } else {
        // The result is dropped: the query is made for what it does, which is to apply a passive
        // item.
        get_item(item, ITEM_APPLY);
        if (list) list->push_back(item);
    }
}

// Step 4 of a use, also the end of the three quest items: no item held, the item lost, the charge full.
void use_up(double id) {
    // The hand is emptied before the item is lost, so player_lose_item runs with no active item
    // held.
    global.Jugador_Item_Usable = -1;
    player_lose_item(id);
    charge_item(9999);
}

// The state of one use, filled by get_skill and handed to the effects. In a plain local use
// acting, user and p are the same instance. In a partner's use acting is the avatar and p stays
// the local player, so an effect must choose: ax and ay for where it happens, p for statistics
// changed on both sides, acting_player for timers that must not start on the local player. perform
// hands its cast time back through cast.
struct Use {
    double id = -1;
    SkillQuery mode = SKILL_CAST_TIME;
    eng::Instance* acting = nullptr;
    eng::Instance* user = nullptr;
    obj_Jugador* p = nullptr;
    bool host = true;
    double cast = kDefaultCast;

    // Without an acting player the effect is placed at 0, 0 instead of reading through null.
    double ax() const { return acting ? acting->x : 0; }
    double ay() const { return acting ? acting->y : 0; }
    // The acting player as the local player, or null for the partner's avatar.
    obj_Jugador* acting_player() const { return dynamic_cast<obj_Jugador*>(acting); }
    // The user as the local player; a partner's use and the companion's Panic button act on the local
    // player's fields.
    obj_Jugador* user_player() const {
        // A null user also fails this cast and falls through to p, which can itself be null, so
        // callers test the answer.
        if (auto* j = dynamic_cast<obj_Jugador*>(user)) return j;
        return p;
    }
    // Where the user stands: the user itself, or the acting player for a partner's use.
    eng::Instance* user_place() const { return user ? user : acting; }
};

void perform(Use& u);

// ---- effects on enemies ----

void substitution() {
    // Replaces the ordinary enemies with new ones of random ids 0 to 12 at the same places. Places
    // and ids are gathered before anything is removed, since the old enemies cannot be read
    // afterwards. Nothing happens in a boss cell.
    const std::vector<parent_Enemigo*> all = live_enemies(true);
    if (all.empty() || eq(check_room("centro"), CELL_BOSS)) return;
    struct Spot {
        double x, y, id;
    };
    std::vector<Spot> spots;
    // Bosses get a spot too although they are not removed below, so a new enemy also appears where
    // a boss stands.
    for (parent_Enemigo* e : all) spots.push_back({e->x, e->y, eng::irandom_range(0, 12)});
    for (parent_Enemigo* e : all)
        if (!is_boss(*e)) remove(e);
    std::vector<parent_Enemigo*> made;
    for (const Spot& s : spots)
        if (parent_Enemigo* e = enemy_create(s.x, s.y, s.id)) made.push_back(e);
    obj_Jugador* p = player();
    if (!p) return;
    // A new enemy with a solid on the straight line between it and the player is taken away again.
    // The enemy itself is passed to the test so that it does not count as an obstacle.
    for (parent_Enemigo* e : made)
        if (e->alive() && eng::collision_line(e->x, e->y, p->x, p->y, obj::parent_Solid, false, e)) remove(e);
}

void drums(const Use& u) {
    obj_Jugador* p = u.p;
    // Looked up only online; offline the push is measured from the local player alone.
    eng::Instance* avatar =
        network_is_online() ? eng::instance_find(obj::obj_Jugador_Networking, 0) : nullptr;
    for (parent_Enemigo* e : live_enemies(true)) {
        if (dynamic_cast<parent_Jefe*>(e) || e->object_index == obj::obj_Conejo ||
            e->object_index == obj::obj_StompSlime)
            continue;
        eng::Instance* from = p;
        // The nearer of the two players pushes. At equal distance it is the avatar, and the avatar
        // also serves when there is no local player.
        if (avatar && (!p || avatar->distance_to_point(e->x, e->y) <= p->distance_to_point(e->x, e->y)))
            from = avatar;
        if (!from) continue;
        // The direction runs from the player to the enemy, so the enemy is driven away at speed 8.
        e->motion_set(eng::point_direction(from->x, from->y, e->x, e->y), 8);
    }
}

void holy_bible(const Use& u) {
    // Damage far above ordinary health rather than removal, so the deaths go through hurt; bosses
    // are left out of the list.
    for (parent_Enemigo* e : live_enemies(false)) e->hurt(9999, parent_Enemigo::HurtFlash::Restart, 4);
    obj_Jugador* p = u.p;
    if (!p) return;
    // A partner's use never destroys the local player: only the user of a local use is destroyed.
    if (p->HP <= 0 && u.acting == p && u.user && u.user->alive()) eng::instance_destroy(u.user);
    // The cost comes after the death test: a use at 2 HP leaves 0 and destroys nobody here, while
    // a use begun at 0 or below destroys the user.
    p->HP -= 2;
}

double deathmatch_boss() {
    // Half the draws give 0, 1 or 2 (1/6 each) and half give 4 to 10 (1/14 each). The value 3 is
    // never drawn.
    if (eng::irandom(1) == 0) return eng::choose<double>({0, 1, 2});
    return eng::irandom_range(4, 10);
}

void rock_rain() {
    const int n = int(eng::irandom_range(15, 20));
    for (int k = 0; k < n; ++k) {
        // The landing points stay as drawn: they are not rounded to the 24 px grid.
        const double x = eng::irandom_range(165, 450), y = eng::irandom_range(90, 230);
        auto* rock = dynamic_cast<objFallingRock*>(make(x, y, obj::objFallingRock));
        if (!rock) continue;
        // Drawn for each rock separately, 100 to 200 pixels above its landing point, so the rocks
        // do not share one height.
        rock->y2 = y - eng::irandom_range(100, 200);
        rock->spd = 4;
        rock->hurt_player = 0;
        rock->explosion = 1;
    }
}

// ---- the Words and the Runes ----

void word(const Use& u) {
    obj_Jugador* p = u.p;
    // Counts the entries given up, and most Words scale with it. Entries of 0 are passed over and
    // not counted, and an id held twice can count twice, since entries are counted and not kinds.
    double k = 0;
    if (std::vector<double>* list = held_items()) {
        // Walked by index with the size read anew each turn, because player_lose_item runs during
        // the walk.
        for (size_t s = 0; s < list->size(); ++s) {
            const double item = (*list)[s];
            if (eq(item, 0)) continue;
            player_lose_item(item);
            k += 1;
        }
    }
    switch (int(u.id)) {
        case 230:
            for (int n = 0; n < int(k); ++n) player_get_item(1);
            break;
        case 231:
            if (p) p->Cadencia_Disparo += k;
            break;
        case 232:
            for (int n = 0; n < int(k); ++n) player_get_item(0);
            break;
        case 233:
            // Five coins for each item lost: 3 items give 15, all made at one point.
            if (eng::Instance* at = u.user_place())
                for (int n = 0; n < int(5 * k); ++n) make(at->x, at->y, obj::obj_Moneda);
            break;
        case 234:
            // This Word and 235 do not use the count: the result is the same after losing one item
            // or ten. Bosses are removed as well.
            for (parent_Enemigo* e : live_enemies(true)) remove(e);
            break;
        case 235:
            if (p) {
                // Sets both values outright, so a player with more health comes down to 2 in
                // exchange for the 30 strength.
                p->HP_Max = p->HP = 2;
                p->Fuerza += 30;
            }
            break;
        default:
            break;
    }
}

// One pedestal kind's take for a Rune: the record slot (or null) and its pedestals.
void rune_take(eng::ObjIndex kind, double* record, bool only_active, std::vector<double>& taken) {
    std::vector<eng::Instance*> stands = all_of(kind);
    // Only pedestals standing in the current room are taken. Without one, the floor's record is
    // left alone and its item stays available elsewhere.
    if (stands.empty()) return;
    auto* first = dynamic_cast<ItemPedestal*>(stands.front());
    // With a record, the record names the item. Without one (the arcade kind), the first
    // pedestal's item stands for the whole kind.
    const double item = record ? *record : (first ? first->ID : -1);
    if (eq(item, -1) || item < 0) return;
    // Leaves before anything is cleared, so a passive item refused by 268 stays on its pedestal.
    if (only_active && !eng::truthy(get_item(item, ITEM_USABLE).num())) return;
    taken.push_back(item);
    if (record) *record = -1;
    for (eng::Instance* s : stands)
        if (auto* ped = dynamic_cast<ItemPedestal*>(s)) {
            // With a record, every pedestal of the kind is emptied; without one, only those
            // showing the item that was taken, so an arcade pedestal with another item keeps it.
            if (record || eq(ped->ID, item)) ped->ID = -1;
        }
}

// As rune_take, but for a shop of three slots: each slot is judged by itself, so 268 can take an
// active item from one slot and leave the passive ones beside it.
void rune_shop(eng::ObjIndex kind, std::array<double, 3>& slots, bool only_active,
               std::vector<double>& taken) {
    std::vector<eng::Instance*> stands = all_of(kind);
    if (stands.empty()) return;
    for (size_t s = 0; s < 3; ++s) {
        const double item = slots[s];
        if (eq(item, -1)) continue;
        if (only_active && !eng::truthy(get_item(item, ITEM_USABLE).num())) continue;
        taken.push_back(item);
        // Record and pedestal are cleared together. The pedestal belonging to a slot is the one
        // whose My_ID equals the slot number, 0 to 2.
        slots[s] = -1;
        for (eng::Instance* i : stands)
            if (auto* ped = dynamic_cast<ItemPedestal*>(i); ped && eq(ped->My_ID, double(s))) ped->ID = -1;
    }
}

void rune(Use& u) {
    control_Dungeon* d = dungeon();
    obj_Jugador* p = u.p;
    // Only 268 restricts itself to active items. It absorbs them, while the other three turn each
    // taken item into a fixed gain.
    const bool usable = eq(u.id, 268);
    std::vector<double> taken;
    if (d) {
        rune_shop(obj::obj_Cofre_Tienda, d->Dungeon_Shop, usable, taken);
        rune_shop(obj::obj_Cofre_Health, d->Dungeon_HealthShop, usable, taken);
        if (usable) {
            // 268 takes the arcade item before the treasure and the other Runes the reverse. This
            // settles the order of `taken`, which is the order in which absorb_item receives the
            // items.
            rune_take(obj::obj_Cofre_Arcade, nullptr, true, taken);
            rune_take(obj::obj_Cofre_Tesoro, &d->Dungeon_Tesoro, true, taken);
        } else {
            rune_take(obj::obj_Cofre_Tesoro, &d->Dungeon_Tesoro, false, taken);
            rune_take(obj::obj_Cofre_Arcade, nullptr, false, taken);
        }
        rune_take(obj::obj_Cofre_Tesoro_Random, &d->Dungeon_Tesoro_Unknown, usable, taken);
        rune_take(obj::obj_Boss_Chest, &d->Dungeon_Boss_Chest, usable, taken);
    }
    // Paid once per item taken: with 266, three items give 6 HP_Max and 6 HP. Nothing taken means
    // no gain, but 268 still goes on to the replay below.
    for (double item : taken) {
        switch (int(u.id)) {
            case 265:
                player_get_item(1);
                break;
            case 266:
                if (p) {
                    p->HP_Max += 2;
                    p->HP += 2;
                }
                break;
            case 267:
                if (p) p->Cadencia_Disparo += 2;
                break;
            default:
                absorb_item(item);
                break;
        }
    }
    // A first entry of -1 counts as nothing absorbed, like an empty list.
    if (!usable || !p || p->AbsorbedItems.empty() || eq(p->AbsorbedItems[0], -1)) return;
    // A copy, because a replayed use can itself be a Rune and call absorb_item while this loop is
    // running.
    const std::vector<double> replay = p->AbsorbedItems;
    // A null acting player makes each replay a use by the local player, with the same user as the
    // Rune. Each one passes through get_skill in full, including the one-use and host rules.
    for (double item : replay) get_skill(item, SKILL_PERFORM, nullptr, u.user);
}

// ---- effects on the floor and the player's place ----

void magician(const Use& u) {
    eng::Instance* who = u.acting;
    if (!who) return;
    // Kept so that a rejected try can be undone. If all 999 tries fail, the player ends where it
    // stood.
    const double ox = who->x, oy = who->y;
    for (int k = 0; k < 999; ++k) {
        const double cx = eng::irandom_range(168, 432), cy = eng::irandom_range(96, 216);
        // The cheap test comes first, while the player is still at its old place; only a free
        // point is tried by moving there.
        if (!who->place_free(cx, cy)) continue;
        // The distance is measured from the user's box placed at the point being tried.
        who->x = cx;
        who->y = cy;
        eng::Instance* e = eng::instance_nearest(cx, cy, obj::parent_Enemigo);
        // Leaving here is the success: the player stays at the tried point, because either there
        // is no enemy or the nearest is more than 16 pixels away.
        if (!e || who->distance_to_instance(*e) > 16) return;
        who->x = ox;
        who->y = oy;
    }
}

void wizard(const Use& u) {
    if (global.Modo_Juego == "Arcade") return;
    control_Dungeon* d = dungeon();
    if (!d) return;
    const double w = std::max(1.0, d->Dungeon_Ancho), h = std::max(1.0, d->Dungeon_Alto);
    // The drawing loop further down repeats until it hits a usable cell and would never end on a
    // floor without one, so one is shown to exist first.
    bool any = false;
    for (int i = 0; i < int(w) && !any; ++i)
        for (int j = 0; j < int(h) && !any; ++j) {
            const double c = d->Dungeon[size_t(i)][size_t(j)];
            any = !eq(c, CELL_EMPTY) && !eq(c, CELL_BOSS);
        }
    if (!any) return;  // a floor without a room to land in (never generated so) keeps the player in place
    double i = 0, j = 0;
    // Cells are drawn evenly over the whole grid and rejected until one is neither empty nor the
    // boss cell. The cell the player is in is not excluded.
    do {
        i = eng::irandom(w - 1);
        j = eng::irandom(h - 1);
    } while (eq(d->Dungeon[size_t(i)][size_t(j)], CELL_EMPTY) ||
             eq(d->Dungeon[size_t(i)][size_t(j)], CELL_BOSS));
    obj_Jugador* p = u.user_player();
    if (p) {
        p->x = p->xRStart;
        p->y = p->yRStart;
    }
    global.Posicion_i = i;
    global.Posicion_j = j;
    // Seeded from the map and the cell before the room change, so the random draws that follow
    // depend on the chosen cell and not on how much was drawn earlier.
    eng::random_set_seed(global.UNIQUE_MAP_SEED + d->Dungeon_Seed[size_t(i)][size_t(j)]);
    if (p) p->visible = true;
    eng::room_goto(rm::room_Normal);
    if (p) p->recolocate = 1;
}

void curiosity_cat(const Use& u) {
    // Only the crown's look changes here, under these two conditions; the hit and the recharge
    // below happen on any map.
    if (eq(global.Mapa_Tipo, 12) && eq(global.characterSelected, 8))
        if (eng::Instance* crown = eng::instance_find(obj::objMurkmawCrown, 0))
            crown->sprite_index = spr::sprMurkmawDarkCrown;
    obj_Jugador* p = u.user_player();
    if (!p) return;
    // An invulnerable player skips the hit but still gets the recharge at the end, so the use is
    // then free.
    if (!player_invulnerable(*p)) {
        start_invulnerability(*p);
        on_hurt(*p);
        DamageStep step;
        step.damage = 1;
        step.red_only = true;
        damage_step(*p, step);
    }
    p->Cargas = p->Cargas_Max;
}

// ---- one effect ----

void perform(Use& u) {
    obj_Jugador* p = u.p;
    // Read once, before the effect: a case that moves the acting player does not shift what it
    // places afterwards.
    const double ax = u.ax(), ay = u.ay();
    // Null for a partner's avatar, so cases that go through ap (77, 124, 125, 189) leave the local
    // player's timers and bonuses alone, while those that go through p change the local player
    // whoever made the use.
    obj_Jugador* ap = u.acting_player();
    // An id without a case does nothing and keeps the default cast time.
    switch (int(u.id)) {
        // Effects on enemies.
        case 22:
            for (parent_Enemigo* e : live_enemies(true)) numbered_hit(*e, 10);
            break;
        case 27:
            for (parent_Enemigo* e : live_enemies(true)) e->alarm[parent_Enemigo::ENEMY_ALARM_FROZEN] = 200;
            break;
        case 31:
            substitution();
            break;
        case 38:
            drums(u);
            break;
        case 71:
            holy_bible(u);
            break;
        case 104:
            for (int k = 0; k < 8; ++k) spawn(ax + 12, ay + 12, 0.0);
            break;
        case 108:
            for (parent_Enemigo* e : live_enemies(false)) remove(e);
            break;
        case 121:
            // Five entries of 66 for each enemy; a hit with item 120 held adds one such entry.
            for (parent_Enemigo* e : live_enemies(true))
                for (int k = 0; k < 5; ++k) e->Friends.push_back(66);
            break;
        case 138:
            u.cast = 60;
            for (parent_Enemigo* e : live_enemies(false)) {
                // Made before the enemy is removed, since its position is read here. The 12 pixel
                // shift is the one id 112 also gives its pots.
                make(e->x - 12, e->y - 12, obj::obj_Vasija);
                remove(e);
            }
            break;
        case 154:
            u.cast = 60;
            // One enemy on each side of the acting player, 24 pixels out. The strength that pays
            // for them goes to the local player.
            for (auto [dx, dy] : {std::pair{-24.0, 0.0}, {24.0, 0.0}, {0.0, -24.0}, {0.0, 24.0}})
                enemy_create(ax + dx, ay + dy, 2);
            if (p) p->Fuerza_Temporal += 2;
            break;
        case 176:
            // The same freeze alarm as id 27, set to 120 instead of 200.
            for (parent_Enemigo* e : live_enemies(true)) e->alarm[parent_Enemigo::ENEMY_ALARM_FROZEN] = 120;
            break;
        case 229:
            for (parent_Enemigo* e : live_enemies(false)) {
                // The position is copied because the enemy must not be read once it is removed.
                // The boss id is drawn anew for each enemy, so the kinds can differ.
                const double x = e->x, y = e->y;
                remove(e);
                spawn_boss(x, y, deathmatch_boss());
            }
            break;
        case 244:
            for (parent_Enemigo* e : live_enemies(false)) {
                remove(e);
                spawn_rocket(1);
            }
            break;
        case 292:
            for (parent_Enemigo* e : live_enemies(true)) {
                e->x = ax;
                e->y = ay;
            }
            break;
        case 293:
            // One coin pays for the hits on all enemies together, not for each. Without a coin the
            // use does nothing.
            if (global.Jugador_Monedas >= 1) {
                global.Jugador_Monedas -= 1;
                eng::audio_play_sound(snd::snd_Moneda, 0, false);
                for (parent_Enemigo* e : live_enemies(true)) numbered_hit(*e, 4);
            }
            break;
        case 335:
            for (parent_Enemigo* e : live_enemies(true)) {
                // The same poison as a hit with item 13 held: a count of 3, the green tint and the
                // alarm at 60.
                e->Envenenado = 3;
                e->image_blend = eng::make_colour_rgb(0, 255, 0);
                e->alarm[parent_Enemigo::ENEMY_ALARM_POISON] = 60;
            }
            break;
        case 339:
            // Each puddle ticks for itself and sets no hurt flash, so enemies standing close
            // together can lose points to several puddles at once.
            for (parent_Enemigo* e : live_enemies(true)) make(e->x, e->y, obj::objToxicArea);
            break;

        // Attacks.
        case 47:
            for (int k = 0; k < 10; ++k) {
                const double dx = eng::random_range(-40, 40), dy = eng::random_range(-40, 40);
                create_fire_shot(ax + dx, ay + dy);
            }
            break;
        case 63:
            make_decoy(ax, ay);
            break;
        case 75:
            if (p) {
                // The count is set before the pacing alarm, which starts the volley at its next
                // run-out, one frame on.
                p->Rafaga = 10;
                p->alarm[obj_Jugador::kAlarmVolleyPacing] = 1;
            }
            break;
        case 77:
            u.cast = 15;
            if (ap) ap->temp_Strike = 1;
            break;
        case 89:
            for (int k = 0; k < 8; ++k) {
                // Eight fires at 0, 45, 90 and so on up to 315 degrees, 16 pixels out. Their
                // speeds are equal; the start point and dir are what tell them apart.
                const double a = 45.0 * k;
                auto* f = dynamic_cast<obj_Jugador_Disparo_Fuego*>(
                    create_fire_shot(ax + eng::lengthdir_x(16, a), ay + eng::lengthdir_y(16, a)));
                if (!f) continue;
                f->hspeed = 2;
                f->vspeed = 2;
                f->dir = a;
            }
            break;
        case 97:
            // A cross of 16 fires: four arms, with one fire each at 24, 48, 72 and 96 pixels.
            for (double r : {24.0, 48.0, 72.0, 96.0}) {
                create_fire_shot(ax + r, ay);
                create_fire_shot(ax - r, ay);
                create_fire_shot(ax, ay + r);
                create_fire_shot(ax, ay - r);
            }
            break;
        case 114:
            static_orb_expand();
            break;
        case 118:
            make_totem(ax, ay);
            break;
        case 124:
            u.cast = 100;
            // Only the local player has this timer; for a partner's use the beam below is still
            // made and is tied to the avatar through its id.
            if (ap) ap->alarm[obj_Jugador::kAlarmLaser] = 120;
            if (u.acting)
                if (parent_Bullet* beam =
                        bullet_spawn(ax, ay, 0, 0, 0, double(obj::obj_Jugador_Disparo_Laser)))
                    set_laser_parent(*beam, u.acting->id);
            break;
        case 125:
            u.cast = 120;
            if (ap) {
                ap->Cantidad_Disparos = 6;
                ap->alarm[obj_Jugador::kAlarmScream] = 1;
            }
            break;
        case 135:
            u.cast = 60;
            if (eng::Instance* at = u.user_place()) make_chaos_zone(at->x, at->y);
            break;
        case 141:
            u.cast = 60;
            create_bomb(ax, ay);
            break;
        case 142: {
            u.cast = 60;
            const double cx = eng::room_width() / 2, cy = eng::room_height() / 2;
            for (int k = 0; k < 10; ++k) {
                // The bombs fall in a box 250 wide and 100 high, reaching 60 above the room's
                // centre and 40 below it.
                const double x = eng::random_range(cx - 125, cx + 125),
                             y = eng::random_range(cy - 60, cy + 40);
                create_bomb(x, y);
            }
            break;
        }
        case 143:
            u.cast = 60;
            create_bomb(ax, ay, 6, 0);
            create_bomb(ax, ay, -6, 0);
            create_bomb(ax, ay, 0, 6);
            create_bomb(ax, ay, 0, -6);
            break;
        case 186:
            instant_bomb(ax, ay);
            break;
        case 189:
            if (ap) ap->Bonus_100Punch = 100;
            break;
        case 193: {
            eng::Instance* from = u.user_place();
            // One coin for each shot, tested before each: with 3 coins the shots go out at 0, 45
            // and 90 degrees and the ring stops there.
            for (int k = 0; k < 8 && from && global.Jugador_Monedas >= 1; ++k) {
                global.Jugador_Monedas -= 1;
                if (parent_Bullet* shot = scr_jugador_common_disparo(*from, 45.0 * k, 3, kCoinShotSprite))
                    shot->My_Fuerza = 10;
            }
            break;
        }
        case 228:
            make_clone(ax, ay, true);
            make_clone(ax, ay, false);
            break;
        case 245:
            spawn_rocket(3);
            break;
        case 250:
            if (global.Jugador_Monedas >= 4) {
                spawn_rocket(1);
                global.Jugador_Monedas -= 4;
            }
            break;
        case 251:
            // Taken straight from HP, without damage_step or the invulnerability test that id 149
            // goes through.
            if (p) p->HP -= 2;
            spawn_rocket(3);
            break;
        case 294:
            // Only the bombs are made here; the pots are not removed by this case.
            for (eng::Instance* pot : all_of(obj::obj_Vasija)) instant_bomb(pot->x, pot->y);
            break;
        case 303:
            rock_rain();
            break;
        case 313:
            for (eng::Instance* s : all_of(obj::obj_Jugador_Disparo)) s->alarm[5] = 1;
            break;
        case 326:
            // Each live bomb goes back to the local player as one bomb in stock, with smoke where
            // it lay. The list is gathered first because the loop destroys its entries.
            for (eng::Instance* b : all_of(obj::objBomb)) {
                if (p) p->bombs += 1;
                fx_smoke_cloud(*b, b->x, b->y);
                remove(b);
            }
            break;
        case 338:
            for (eng::Instance* s : all_of(obj::obj_Jugador_Disparo)) {
                const double x = s->x, y = s->y;
                remove(s);
                make(x, y, obj::objBombExplosion);
            }
            break;
        case 341:
            if (eng::Instance* at = u.user_place()) make_clone(at->x, at->y, true, true);
            break;
        case 343:
            for (int k = 0; k < 8; ++k) bullet_spawn(ax, ay, 2, 2, eng::random(360));
            break;
        case 505:
            // The playing sound is the lock: a second use while it lasts changes nothing.
            if (!eng::audio_is_playing(snd::sndPray)) {
                eng::audio_play_sound(snd::sndPray, 0, false);
                if (p) p->Pray = 1;
            }
            break;

        // Effects on the room.
        case 43:
            // A door in any other state is passed over, so one already open is not opened again.
            for (eng::Instance* i : all_of(obj::obj_Puerta))
                if (auto* door = dynamic_cast<obj_Puerta*>(i); door && eq(door->image_index, DOOR_CLOSED))
                    door->open_now(true);
            break;
        case 56:
            for (eng::ObjIndex kind : {obj::obj_Pinchos, obj::obj_Rocas, obj::obj_Skeletons})
                for (eng::Instance* i : all_of(kind)) remove(i);
            break;
        case 112:
            // Each pot lies 26 pixels out on one axis and is then shifted by -12 on both: the
            // first offset is 14, -12 and the second -38, -12.
            for (auto [dx, dy] :
                 {std::pair{26.0 - 12, -12.0}, {-26.0 - 12, -12.0}, {-12.0, 26.0 - 12}, {-12.0, -26.0 - 12}})
                make(ax + dx, ay + dy, obj::obj_Vasija);
            break;
        case 140:
            for (eng::Instance* i : all_of(obj::obj_Bloqueador)) remove(i);
            break;

        // Effects on the player.
        case 25:
            if (p) p->HP = std::min(p->HP + 2, p->HP_Max);
            eng::audio_play_sound(snd::snd_Heal, 0, false);
            break;
        case 72:
            if (p) p->temp_Fuerza += 2;
            break;
        case 73:
            if (p) {
                // The id is drawn once and its icon looked up from it; both lists grow together,
                // so an entry and its icon keep the same index.
                const double friend_id = eng::choose<double>({66, 67, 68, 70});
                p->Friends.push_back(friend_id);
                p->FriendsSPR.push_back(get_item(friend_id, ITEM_ICON).num());
            }
            break;
        case 74:
            if (p) p->temp_Cadencia_Disparo += 5;
            break;
        case 105:
            if (p) {
                // Maximum and current health fall together, so a player at full health stays full;
                // one at 2 HP is left with 0.
                p->HP_Max -= 2;
                p->HP -= 2;
                p->Fuerza += 2;
            }
            break;
        case 131:
            u.cast = 60;
            // In a local use both lines set the same alarm. In a partner's use the first covers
            // the local player and the second the avatar.
            if (p) p->alarm[obj_Jugador::kAlarmInvulnerable] = 300;
            if (u.acting) u.acting->alarm[obj_Jugador::kAlarmInvulnerable] = 300;
            break;
        case 136:
            // The cast time, the bonus and the invulnerability all run for the same 760, so they
            // end together.
            u.cast = 760;
            if (obj_Jugador* who = u.user_player()) {
                who->Bonus_Odd_Mushroom = 760;
                who->alarm[obj_Jugador::kAlarmInvulnerable] = 760;
            }
            restart(snd::snd_Odd_Mushroom);
            break;
        case 149:
            curiosity_cat(u);
            break;
        case 166:
            u.cast = 60;
            if (p) {
                // A countdown across uses: every use costs 1 HP, and the one that brings the count
                // to 0 resets it to 4 and adds 2 to HP_Max. From 4, that is four uses and 4 HP for
                // each gain.
                p->Bonus_Sacrificio -= 1;
                p->HP -= 1;
                if (p->Bonus_Sacrificio <= 0) {
                    p->Bonus_Sacrificio = 4;
                    p->HP_Max += 2;
                    create_map_text(eng::room_width() / 2, -10, "HP+", "Your sacrifice has been heard");
                }
            }
            break;
        case 168:
            // The short time stands for a refused use; it is raised to 60 only once the coins are
            // paid. Ids 163 and 200 work the same way, the latter starting from 20.
            u.cast = 1;
            if (global.Jugador_Monedas >= 5) {
                global.Jugador_Monedas -= 5;
                if (p) p->Bonus_Phantom_Shield_Activo = 1;
                u.cast = 60;
            }
            break;
        case 183:
            if (p) p->Bonus_HoverBoots = 1;
            break;
        case 200:
            u.cast = 20;
            if (global.Jugador_Monedas >= 5) {
                global.Jugador_Monedas -= 5;
                if (p) p->HP = std::min(p->HP + 2, p->HP_Max);
                u.cast = 60;
            }
            break;
        case 270:
            // A player at 0 HP or below gets neither outcome. Otherwise it is an even chance
            // between losing 2 HP, with 20 of invulnerability, and a heart.
            if (p && p->HP > 0) {
                if (eng::irandom(1) == 0) {
                    p->alarm[obj_Jugador::kAlarmInvulnerable] = 20;
                    p->HP -= 2;
                } else {
                    make(ax, ay, obj::obj_SkullHeart);
                }
            }
            break;
        case 273:
            if (p) p->Fuerza += 30;
            use_up(273);
            break;
        case 274:
            // Both values become 32 whatever they were before, and then the item is spent.
            if (p) p->HP_Max = p->HP = 32;
            use_up(274);
            break;
        case 275:
            for (int k = 0; k < 10; ++k) player_level_up();
            use_up(275);
            break;
        case 300:
            if (!eng::truthy(check_character_unlocked(8, 0))) unlock_character(8);
            break;

        // Effects on items, pedestals and shops.
        case 32:
            // Pedestals with a negative ID are skipped, so a taken item does not come back. Each
            // pedestal draws for itself, and both kinds of shop draw from the treasure pool.
            for (auto [kind, pool] : {std::pair{obj::obj_Cofre_Tesoro, "treasure"},
                                      {obj::obj_Boss_Chest, "boss"},
                                      {obj::obj_Cofre_Arcade, "arcade"},
                                      {obj::obj_Cofre_Tienda, "treasure"},
                                      {obj::obj_Cofre_Health, "treasure"}})
                for (eng::Instance* i : all_of(kind))
                    if (auto* ped = dynamic_cast<ItemPedestal*>(i); ped && ped->ID >= 0)
                        ped->ID = get_random_item_from_pool(pool);
            break;
        case 80:
            for (eng::Instance* i : all_of(obj::obj_Cofre_Tienda))
                if (auto* s = dynamic_cast<obj_Cofre_Tienda*>(i)) s->Free = 1;
            for (eng::Instance* i : all_of(obj::obj_Cofre_Pickup))
                if (auto* s = dynamic_cast<obj_Cofre_Pickup*>(i)) s->Free = 1;
            break;
        case 83: {
            // The reverse of id 32: only emptied pedestals are filled, with any catalogue id and
            // without a pool. One treasure pedestal is considered, but every one in the shop.
            const double last = double(count_items()) - 1;
            if (eng::Instance* t = eng::instance_find(obj::obj_Cofre_Tesoro, 0))
                if (auto* ped = dynamic_cast<ItemPedestal*>(t); ped && eq(ped->ID, -1))
                    ped->ID = eng::irandom(last);
            for (eng::Instance* i : all_of(obj::obj_Cofre_Tienda))
                if (auto* ped = dynamic_cast<ItemPedestal*>(i); ped && eq(ped->ID, -1))
                    ped->ID = eng::irandom(last);
            break;
        }
        case 163:
            u.cast = 1;
            if (p && global.Jugador_Monedas >= 10) {
                global.Jugador_Monedas -= 10;
                give_random_item(*p);
                u.cast = 60;
            }
            break;
        case 164:
            u.cast = 60;
            if (p) {
                // The price is maximum and current health, taken before the item is given, so an
                // item that changes health works on the lowered values. Unlike 163 there is no
                // test of what the player can afford.
                p->HP_Max -= 2;
                p->HP -= 2;
                give_random_item(*p);
            }
            break;
        case 171:
            change_build();
            break;
        case 230:
        case 231:
        case 232:
        case 233:
        case 234:
        case 235:
            word(u);
            break;
        case 265:
        case 266:
        case 267:
        case 268:
            rune(u);
            break;
        case 324:
            if (eng::Instance* at = u.user_place())
                create_chest_big(at->x, at->y, get_random_item_from_pool("treasure"));
            break;

        // Effects that make pickups.
        case 106:
            for (int k = 0; k < 10; ++k) make(ax, ay, obj::obj_Salud);
            break;
        case 158:
            u.cast = 60;
            for (parent_Enemigo* e : live_enemies(true)) make(e->x, e->y, obj::obj_Moneda);
            break;
        case 165:
            u.cast = 60;
            if (p) p->HP -= 2;
            for (int k = 0; k < 3; ++k) toss(ax, ay, obj::obj_Moneda);
            break;
        case 201:
            toss(ax, ay, eng::irandom(1) == 0 ? obj::obj_Moneda : obj::obj_Salud);
            break;
        case 219:
            for (parent_Enemigo* e : live_enemies(true))
                if (auto* orb = dynamic_cast<objExperienceOrb*>(make(e->x, e->y, obj::objExperienceOrb)))
                    orb->value = 5;
            break;
        case 222:
            make(ax, ay, obj::obj_Key);
            break;
        case 223:
            make(ax, ay, obj::obj_PickupBomb);
            break;
        case 279:
            make(ax, ay,
                 eng::choose<eng::ObjIndex>({obj::obj_SkullHeart, obj::obj_ShieldHeart, obj::obj_TimeHeart,
                                             obj::obj_BatteryHeart, obj::obj_GoldHeart}));
            break;
        case 286:
            // One coin for each point of HP_Max, not of HP: a maximum of 12 gives 12 coins even
            // when hurt. The offsets of -1, 0 or 1 spread them a little.
            if (p)
                for (int k = 0; k < int(p->HP_Max); ++k) {
                    const double dx = eng::irandom_range(-1, 1), dy = eng::irandom_range(-1, 1);
                    make(ax + dx, ay + dy, obj::obj_Moneda);
                }
            break;

        // Effects on the floor and the player's place.
        case 54:
            if (!eq(global.Mapa_Tipo, 12) && global.Modo_Juego != "Arcade") dungeon_next_level();
            break;
        case 76:
            magician(u);
            break;
        case 188:
            wizard(u);
            break;
        case 269:
            // Type and level are set first because dungeon_next_level moves on from them; the
            // player therefore arrives at what follows 10, 3. The test keeps the use from sending
            // a player on type 11 or above back.
            if (global.Mapa_Tipo < 11 && global.Modo_Juego != "Arcade") {
                global.Mapa_Tipo = 10;
                global.Mapa_Nivel = 3;
                dungeon_next_level();
            }
            break;
        case 309:
            dungeon_goto_level(1, 1);
            break;
        default:
            break;
    }
}

}  // namespace

// Turns the two random ids into a concrete one and gives back any other id unchanged.
double skill_draw(double id) {
    if (eq(id, SKILL_RANDOM_AB)) id = eng::irandom(1) == 0 ? pick(kGroupA) : pick(kGroupB);
    if (eq(id, ITEM_HOCUS_POCUS)) {
        const double g = eng::irandom(2);
        id = eq(g, 0) ? pick(kGroupA) : eq(g, 1) ? pick(kGroupB) : pick(kGroupC);
    }
    return id;
}

bool skill_host_only(double id) {
    return std::any_of(kHostOnly.begin(), kHostOnly.end(), [id](double h) { return eq(h, id); });
}

// The mode changes only the answer: a call with SKILL_CAST_TIME also plays the sound, spends a
// one-use item and performs the effect, so it must not be used as a mere question. Other modes
// answer 0.
double get_skill(double id, SkillQuery mode, eng::Instance* acting, eng::Instance* user) {
    // 1.
    Use u;
    u.mode = mode;
    u.p = player();
    u.acting = u.p;
    u.user = user ? user : u.p;
    // 2, 3. The random ids.
    id = skill_draw(id);
    // From here on the drawn id counts, not the one asked for: it decides the one-use rule, the
    // host rule and the effect.
    u.id = id;
    // 4. A one-use item is spent in every mode, before the host rule.
    if (eng::truthy(get_item(id, ITEM_ONE_USE).num())) use_up(id);
    // 5, 6.
    const bool online = network_is_online();
    // Offline the flag keeps its true, so the host-only ids work in single play.
    if (online && !network_is_host()) u.host = false;
    if (acting && online) {
        // A partner's use: what the use places at the user appears at the partner's avatar.
        u.acting = acting;
        // A user passed in explicitly is kept, so the effects placed through user_place can appear
        // elsewhere than at the avatar.
        if (!user) u.user = acting;
    }
    // 7.
    restart(snd::sndUseItem);
    // 8.
    if (u.host || !skill_host_only(id)) perform(u);
    // 9.
    return mode == SKILL_CAST_TIME ? u.cast : 0;
}

}  // namespace game
