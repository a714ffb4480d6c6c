#include "online/coop_messages.hpp"

#include <cmath>
#include <functional>
#include <set>
#include <unordered_map>

#include "assets.hpp"
#include "bosses/boss_catalogue.hpp"
#include "core/effects.hpp"
#include "core/fxLazer.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/net.hpp"
#include "core/notices.hpp"
#include "enemies/enemy_catalogue.hpp"
#include "enemies/enemy_death.hpp"
#include "enemies/objEnemigoLazerInvoke.hpp"
#include "enemies/objEnemigoMummyLeftover.hpp"
#include "enemies/obj_ChainSlimeChainBall.hpp"
#include "enemies/obj_Enemy_ClockStop.hpp"
#include "enemies/obj_Enemy_Laser.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "enemies/obj_TomahawkSkull.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "items/get_skill.hpp"
#include "items/item_catalogue.hpp"
#include "items/parent_Bullet.hpp"
#include "items/parent_Jugador_Friend.hpp"
#include "loot/objBomb.hpp"
#include "loot/objBombExplosion.hpp"
#include "loot/objCofreMini.hpp"
#include "loot/obj_Cofre_General.hpp"
#include "loot/parent_Pickup.hpp"
#include "loot/reward_pedestal.hpp"
#include "loot/special_hearts.hpp"
#include "objects.hpp"
#include "online/obj_Enemigo_Networking.hpp"
#include "online/obj_Item_Networking.hpp"
#include "online/obj_Jugador_Networking.hpp"
#include "player/control_UI.hpp"
#include "player/coop_hits.hpp"
#include "player/hit_partner_fields.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

const std::string& pack_value(const PackMap& map, const std::string& key) {
    static const std::string kEmpty;
    auto it = map.find(key);
    return it == map.end() ? kEmpty : it->second;
}

void network_connected(const PackMap& map) {
    if (global.NETWORKING != 0) return;  // taken once: a later "connected" reassigns no id or role
    global.NETWORKING = 1;
    global.NETID = eng::real(pack_value(map, "netid"));
    global.NETWORK_HOST = eng::real(pack_value(map, "host"));
}

namespace {

// A refused message is logged once per header, so a peer that keeps sending a bad one cannot fill the log.
void refuse(const std::string& header, const std::string& why) {
    static std::set<std::string> told;
    if (told.insert(header).second)
        eng::log("co-op: {} refused ({}); later ones are refused silently", header, why);
}

// The message being handled: its values read as the wire writes them. A value that is no finite decimal
// number marks the message bad (the empty text still reads 0); the handler then changes nothing.
struct Msg {
    const std::string& header;
    const PackMap& map;
    std::string bad;

    const std::string& text(const char* key) const { return pack_value(map, key); }
    double num(const char* key) {
        const std::string& t = pack_value(map, key);
        double v = 0;
        if (t.empty()) return 0;
        if (!eng::parse_real(t, v)) {
            if (bad.empty()) bad = std::string("\"") + key + "\" is no number";
            return 0;
        }
        return v;
    }
    // A whole number within [lo, hi].
    double whole(const char* key, double lo, double hi) {
        const double v = num(key);
        if (bad.empty() && (v != std::floor(v) || v < lo || v > hi))
            bad = std::string("\"") + key + "\" out of its range";
        return v;
    }
    // A sprite of the sprite bank, or -1 for none.
    int sprite(const char* key) {
        const double v = num(key);
        if (bad.empty() && v != -1 && (v != std::floor(v) || v < 0 || v > 1e6 || !eng::sprite_exists(int(v))))
            bad = std::string("\"") + key + "\" names no sprite";
        return int(v);
    }
    // One of the listed object types.
    eng::ObjIndex object(const char* key, std::initializer_list<eng::ObjIndex> kinds) {
        const double v = num(key);
        for (eng::ObjIndex k : kinds)
            if (bad.empty() && v == double(k)) return k;
        if (bad.empty()) bad = std::string("\"") + key + "\" names an object type it may not";
        return eng::ObjIndex(-1);
    }
    // A player shot type: parent_Bullet or one of its kinds.
    eng::ObjIndex shot(const char* key) {
        const double v = num(key);
        if (bad.empty()) {
            if (v == std::floor(v) && v >= 0 && v < 1e6 && eng::world().registry().get(eng::ObjIndex(v)) &&
                eng::world().registry().is_a(eng::ObjIndex(v), obj::parent_Bullet))
                return eng::ObjIndex(v);
            bad = std::string("\"") + key + "\" names no player shot";
        }
        return eng::ObjIndex(-1);
    }
    // An item of the catalogue (0-350, the god-shop weapons 500-504, the character's own 505), or -1 when
    // `none_ok`.
    double item(const char* key, bool none_ok) {
        const double v = num(key);
        const bool whole = v == std::floor(v);
        const bool ok = whole && ((v >= 0 && v <= 350) || (v >= 500 && v <= 505) || (none_ok && v == -1));
        if (bad.empty() && !ok) bad = std::string("\"") + key + "\" names no item";
        return v;
    }
    // The network id of an instance this message makes: without one it could never be found again, and each
    // message would make another.
    const std::string& id() {
        const std::string& t = pack_value(map, "netid");
        if (bad.empty() && t.empty()) bad = "no \"netid\" for what it makes";
        return t;
    }
    bool ok() {
        if (bad.empty()) return true;
        refuse(header, bad);
        return false;
    }
};

template <class T>
T* find(eng::ObjIndex object, const std::string& netid) {
    return dynamic_cast<T*>(network_find_instance_by_id(object, netid));
}

void set_network_id(eng::Instance& i, const std::string& id) {
    if (auto* e = dynamic_cast<HitPartnerFields*>(&i)) e->netid = id;
    if (auto* b = dynamic_cast<parent_Bullet*>(&i)) b->netid = id;
    if (auto* p = dynamic_cast<parent_Pickup*>(&i)) p->netid = id;
    if (auto* c = dynamic_cast<objCofreMini*>(&i)) c->netid = id;
    if (auto* c = dynamic_cast<obj_Cofre_General*>(&i)) c->netid = id;
    if (auto* b = dynamic_cast<objBomb*>(&i)) b->netid = id;
    if (auto* t = dynamic_cast<obj_TomahawkSkull*>(&i)) t->netid = id;
    if (auto* m = dynamic_cast<obj_MageSkeleton_Fireball*>(&i)) m->netid = id;
    if (auto* b = dynamic_cast<obj_ChainSlimeChainBall*>(&i)) b->netid = id;
    if (auto* c = dynamic_cast<obj_Enemy_ClockStop*>(&i)) c->netid = id;
    if (auto* m = dynamic_cast<objEnemigoMummyLeftover*>(&i)) m->netid = id;
    if (auto* l = dynamic_cast<objEnemigoLazerInvoke*>(&i)) l->netid = id;
    if (auto* a = dynamic_cast<obj_Jugador_Networking*>(&i)) a->netid = id;
    if (auto* p = dynamic_cast<obj_Item_Networking*>(&i)) p->netid = id;
}

std::vector<obj_Jugador_Networking*> avatars() {
    std::vector<obj_Jugador_Networking*> out;
    for (eng::Instance* i : eng::world().list(obj::obj_Jugador_Networking))
        if (auto* a = dynamic_cast<obj_Jugador_Networking*>(i)) out.push_back(a);
    return out;
}

obj_Jugador_Networking* make_avatar(double x, double y, const std::string& id) {
    auto* a = dynamic_cast<obj_Jugador_Networking*>(eng::instance_create(x, y, obj::obj_Jugador_Networking));
    if (a) a->netid = id;
    return a;
}

// ---- relay ----

void on_new_player(Msg& m) {
    const double x = m.num("x"), y = m.num("y");
    m.id();
    if (!m.ok()) return;
    const std::string& id = m.text("netid");
    if (!find<obj_Jugador_Networking>(obj::obj_Jugador_Networking, id)) make_avatar(x, y, id);
}

void on_player_left(Msg& m) {
    if (auto* a = find<obj_Jugador_Networking>(obj::obj_Jugador_Networking, m.text("netid")))
        eng::instance_destroy(a);
}

// ---- the players and their shared state ----

void on_position_update(Msg& m) {
    const double x = m.num("x"), y = m.num("y");
    // A player between looks (-1) keeps the avatar's last one.
    const bool keep_look = m.text("sprite") == "-1";
    const int sprite = keep_look ? -1 : m.sprite("sprite");
    const double dir = m.whole("direction", 0, 4);
    m.id();
    if (!m.ok()) return;
    const std::string& id = m.text("netid");
    auto* a = find<obj_Jugador_Networking>(obj::obj_Jugador_Networking, id);
    if (!a) a = make_avatar(x, y, id);
    if (!a) return;
    a->x2 = x;
    a->y2 = y;
    if (!keep_look) a->sprite_index = sprite;
    a->image_Direction = dir;
}

void on_friends_position(Msg& m) {
    const double r = m.num("r");
    if (!m.ok()) return;
    if (obj_Jugador* p = player()) p->Friends_R = r;
}

bool read_heart_lists(Msg& m, std::vector<double>& kinds, std::vector<double>& fills) {
    if (!explode_real("?", m.text("hpextra"), kinds) || !explode_real("?", m.text("hpextraq"), fills)) {
        m.bad = "a special-heart list holds no numbers";
        return false;
    }
    if (kinds.size() != fills.size() || kinds.empty() || kinds.size() > size_t(kMaxHearts) + 1) {
        m.bad = "the special-heart lists differ in length or pass the stack";
        return false;
    }
    for (size_t k = 0; k < kinds.size(); ++k) {
        const bool kind_ok =
            kinds[k] == -1 || (kinds[k] >= 210 && kinds[k] <= 214 && kinds[k] == std::floor(kinds[k]));
        const bool fill_ok = fills[k] >= 0 && fills[k] <= 2 && fills[k] == std::floor(fills[k]);
        if (!kind_ok || !fill_ok) {
            m.bad = "a special heart of no kind or fill";
            return false;
        }
    }
    return true;
}

void on_sync_health(Msg& m) {
    const double hp = m.num("hp"), hpmax = m.num("hpmax");
    std::vector<double> kinds, fills;
    const bool lists = m.bad.empty() && read_heart_lists(m, kinds, fills);
    const double top = lists ? m.whole("hpextras", 0, double(kinds.size()) - 1) : 0;
    if (!m.ok()) return;
    obj_Jugador* p = player();
    if (!p) return;
    p->HP = hp;
    p->HP_Max = hpmax;
    p->HP_Extra = kinds;
    p->HP_Extra_Q = fills;
    p->HP_Extra_S = top;
}

void on_pickup_sync(Msg& m) {
    const double coins = m.num("coins"), keys = m.num("keys"), bombs = m.num("bombs"),
                 bosskey = m.num("bosskey");
    if (!m.ok()) return;
    obj_Jugador* p = player();
    if (!p) return;
    global.Jugador_Monedas = coins;
    p->keys = keys;
    p->bombs = bombs;
    p->bosskey = bosskey;
}

void on_player_lives(Msg& m) {
    const double lives = m.num("lives");
    if (!m.ok()) return;
    if (obj_Jugador* p = player()) p->Lives = lives;
}

void on_player_cadence(Msg& m) {
    const double cadence = m.num("cadence");
    if (!m.ok()) return;
    if (obj_Jugador* p = player()) p->Cadencia_Disparo = cadence;
}

void on_special_heart(Msg& m) {
    m.whole("type", 210, 214);
    if (!m.ok()) return;
    receive_special_heart_used(m.text("type"));
}

void on_flash(Msg& m) {
    const double frames = m.num("frames"), colour = m.whole("color", 0, 16777215);
    if (!m.ok()) return;
    flash(frames, int(colour));
}

void on_floating_text(Msg& m) {
    const double x = m.num("x"), y = m.num("y"), colour = m.whole("color", 0, 16777215),
                 outline = m.num("outline");
    if (!m.ok()) return;
    floating_text(x, y, m.text("text"), int(colour), outline);
}

void on_boss_bar(Msg& m) {
    const double hp = m.num("hp"), hp_max = m.num("hp_max");
    if (!m.ok()) return;
    auto* ui = dynamic_cast<control_UI*>(eng::instance_find(obj::control_UI, 0));
    if (!ui) return;
    ui->guest_HP = hp;
    ui->guest_HP_Max = hp_max;
    ui->alarm[control_UI::kAlarmGuestBossBar] = 120;
}

// ---- shots and items ----

void on_player_shoot(Msg& m) {
    const double x = m.num("x"), y = m.num("y"), hs = m.num("hspeed"), vs = m.num("vspeed");
    const double angle = m.num("angle"), dir = m.whole("direction", 0, 3);
    const eng::ObjIndex kind = m.shot("ammotype");
    if (!m.ok()) return;
    auto* s = dynamic_cast<parent_Bullet*>(eng::instance_create(x, y, kind));
    if (!s || !s->alive()) return;
    s->V_SPEED = vs;
    s->H_SPEED = hs;
    s->image_angle = angle;
    s->Direccion_Relativa = dir;
    s->netid = m.text("netid");
    std::vector<obj_Jugador_Networking*> as = avatars();
    if (!as.empty()) {
        static const double kOffset[4][2] = {{0, -5}, {14, -1}, {0, 10}, {-14, -1}};
        const double* o = kOffset[int(dir)];
        if (fx_Sprite* f = create_effect(*as.front(), as.front()->x + o[0], as.front()->y + o[1],
                                         spr::sprMuzzleFlash, 0.4))
            f->image_blend = eng::make_colour_rgb(255, 255, 128);
    }
    if (obj_Jugador* p = player()) scr_jugador_common_shoot(*p, *s);
}

void on_bullet_spawn(Msg& m) {
    const double x = m.num("x"), y = m.num("y"), hs = m.num("hspeed"), vs = m.num("vspeed"),
                 a = m.num("angle");
    const eng::ObjIndex kind = m.shot("type");
    // A shot drawn without a sprite of its own sends -1: the type's own look.
    const bool own_look = m.text("sprite") == "-1";
    const int sprite = own_look ? -1 : m.sprite("sprite");
    if (!m.ok()) return;
    if (own_look)
        bullet_spawn(x, y, hs, vs, a, double(kind));
    else
        bullet_spawn(x, y, hs, vs, a, double(kind), double(sprite));
}

void on_bullet_death(Msg& m) {
    const std::string& id = m.text("netid");
    for (eng::Instance* i : eng::world().list(obj::parent_Bullet))
        if (auto* b = dynamic_cast<parent_Bullet*>(i); b && b->netid == id) {
            eng::instance_destroy(b);
            return;
        }
}

void on_rocket_destroyed(Msg& m) {
    if (auto* r = find<obj_Item_Networking>(obj::obj_Item_Networking, m.text("netid")))
        eng::instance_destroy(r);
}

void on_lazer_shield(Msg& m) {
    const double x1 = m.num("x1"), y1 = m.num("y1"), x2 = m.num("x2"), y2 = m.num("y2");
    const double x3 = m.num("x3"), y3 = m.num("y3");
    if (!m.ok()) return;
    if (eng::Instance* p = player()) create_effect(*p, x3, y3, spr::sprFxShield, 0.5);
    if (auto* l = eng::instance_create<fxLazer>(x1, y1)) {
        l->X2 = x2;
        l->Y2 = y2;
    }
}

void on_picked_up_item(Msg& m) {
    const double id = m.item("itemid", true);
    const double banner = m.num("maptext");
    if (!m.ok() || id == -1) return;
    if (player()) player_get_item(id, banner, 0);
    for (obj_Jugador_Networking* a : avatars()) {
        a->alarm[obj_Jugador_Networking::kAlarmPose] = 120;
        a->Show_Item_ID = id;
    }
}

void on_lose_item(Msg& m) {
    const double seed = m.num("seed");
    if (!m.ok()) return;
    if (player()) player_lose_item_random(seed, 0);
}

void on_player_used_item(Msg&) {
    // The message's own values are not read: every avatar shows the receiver's own active item in the cast
    // pose, for the cast time get_skill answers when it performs that item for the avatar. Without an
    // active item held there is nothing to perform (-1 would otherwise draw a random item).
    const double item = global.Jugador_Item_Usable;
    for (obj_Jugador_Networking* a : avatars()) {
        const double cast = item < 0 ? 30 : get_skill(item, SKILL_CAST_TIME, a);
        a->Show_Item_ID = item;
        a->alarm[obj_Jugador_Networking::kAlarmPose] = int(cast);
        if (fx_Sprite* f = create_effect(*a, a->x + 7, a->y - 22, spr::sprFxUseItem, 0.5))
            f->depth = a->depth - 1;
    }
}

void on_throw_bomb(Msg&) {
    for (obj_Jugador_Networking* a : avatars()) player_drop_bomb(double(a->x), double(a->y));
}

// ---- the host's enemies ----

obj_Enemigo_Networking* proxy(const std::string& id) {
    return find<obj_Enemigo_Networking>(obj::obj_Enemigo_Networking, id);
}

void on_monster_sync(Msg& m) {
    const double x = m.num("x"), y = m.num("y"), hp = m.num("hp"), hpmax = m.num("hpmax");
    const int sprite = m.sprite("sprite");
    const double speed = m.num("imagespeed");
    const double isboss = m.whole("isboss", 0, 1);
    const double mob = m.whole("mobid", 0, 1e6);
    if (m.bad.empty() && !(isboss == 1 ? get_boss(mob, BOSS_OBJECT).num() >= 0 : enemy_kind_known(mob)))
        m.bad = "\"mobid\" names no enemy or boss";
    m.id();
    if (!m.ok()) return;
    const std::string& id = m.text("netid");
    obj_Enemigo_Networking* e = proxy(id);
    if (!e) {
        e = dynamic_cast<obj_Enemigo_Networking*>(eng::instance_create(x, y, obj::obj_Enemigo_Networking));
        if (!e) return;
        e->netid = id;
        e->hp = hp;
        e->hpMax = hpmax;
        e->ID = mob;
        e->IsBoss = isboss;
        return;
    }
    e->x2 = x;
    e->y2 = y;
    e->sprite_index = sprite;
    e->image_speed = speed;
    e->hp = hp;
    e->hpMax = hpmax;
    e->ID = mob;
    e->IsBoss = isboss;
}

void on_monster_flash(Msg& m) {
    const double f = m.num("flash");
    if (!m.ok()) return;
    if (auto* e = proxy(m.text("netid"))) e->alarm[obj_Enemigo_Networking::kAlarmFlash] = f;
}

void on_monster_height(Msg& m) {
    const double h = m.num("altura");
    if (!m.ok()) return;
    if (auto* e = proxy(m.text("netid"))) e->Altura = h;
}

void on_monster_death(Msg& m) {
    obj_Enemigo_Networking* e = proxy(m.text("netid"));
    if (!e) return;
    enemy_perform_death_fx(e->ID, *e, eng::truthy(e->IsBoss));
    eng::instance_destroy(e);
}

void on_monster_appear(Msg& m) {
    const double x = m.num("x"), y = m.num("y");
    m.id();
    if (!m.ok()) return;
    const std::string& id = m.text("netid");
    if (proxy(id)) return;
    if (auto* e =
            dynamic_cast<obj_Enemigo_Networking*>(eng::instance_create(x, y, obj::obj_Enemigo_Networking)))
        e->netid = id;
}

void on_enemy_alpha(Msg& m) {
    const double a = m.num("alpha");
    if (!m.ok()) return;
    if (auto* e = proxy(m.text("netid"))) e->image_alpha = eng::clamp(a, 0, 1);
}

void on_enemy_lazer(Msg& m) {
    const double d = m.num("direction");
    if (m.bad.empty() && d != 0 && d != 90 && d != 180 && d != 270)
        m.bad = "\"direction\" is none of the four";
    if (!m.ok()) return;
    obj_Enemigo_Networking* e = proxy(m.text("netid"));
    if (!e) return;
    if (auto* l = eng::instance_create<obj_Enemy_Laser>(e->x, e->y)) {
        l->Parent = double(e->id);
        l->Direction = d;
    }
}

void on_action_time(Msg& m) {
    const double t = m.num("action_time"), tmax = m.num("action_time_max");
    const double colour = m.whole("action_color", 0, 16777215);
    if (!m.ok()) return;
    if (auto* e = proxy(m.text("netid"))) {
        e->actionTime = t;
        e->actionTimeMax = tmax;
        e->actionColor = int(colour);
    }
}

void on_bomb_explosion_happened(Msg& m) {
    const double x = m.num("x"), y = m.num("y");
    if (!m.ok()) return;
    eng::instance_create(x, y, obj::objBombExplosion);
}

// ---- the host's enemy objects, mirrored ----

void on_multi_object_position(Msg& m) {
    const double x = m.num("x"), y = m.num("y"), a = m.num("a");
    const eng::ObjIndex kind =
        m.object("o", {obj::objEnemigoLazerInvoke, obj::obj_TomahawkSkull, obj::objEnemigoMummyLeftover,
                       obj::obj_Enemy_ClockStop, obj::objJefePlanetSlimeMoon, obj::obj_ChainSlimeChainBall});
    const int sprite = m.sprite("s");
    m.id();
    if (!m.ok()) return;
    const std::string& id = m.text("netid");
    eng::Instance* i = network_find_instance_by_id(kind, id);
    if (!i) {
        i = eng::instance_create(x, y, kind);
        if (!i || !i->alive()) return;
        set_network_id(*i, id);
    }
    i->x = x;
    i->y = y;
    i->sprite_index = sprite;
    if (kind == obj::obj_ChainSlimeChainBall) {
        i->image_angle = 0;
        i->image_index = a;
    } else {
        i->image_angle = a;
    }
}

void on_projectile_position(Msg& m) {
    const double x = m.num("x"), y = m.num("y"), a = m.num("a");
    const int sprite = m.sprite("s");
    m.id();
    if (!m.ok()) return;
    const std::string& id = m.text("netid");
    auto* f = find<obj_MageSkeleton_Fireball>(obj::obj_MageSkeleton_Fireball, id);
    if (!f) {
        f = dynamic_cast<obj_MageSkeleton_Fireball*>(
            eng::instance_create(x, y, obj::obj_MageSkeleton_Fireball));
        if (!f || !f->alive()) return;
        f->netid = id;
    }
    f->x = x;
    f->y = y;
    f->image_angle = a;
    f->Direction = a;
    f->sprite_index = sprite;
}

void on_object_destroy(Msg& m) {
    const eng::ObjIndex kind = m.object("object", {obj::obj_TomahawkSkull, obj::obj_MageSkeleton_Fireball,
                                                   obj::obj_Enemy_Laser, obj::objEnemigoMummyLeftover});
    if (!m.ok()) return;
    if (eng::Instance* i = network_find_instance_by_id(kind, m.text("netid"))) eng::instance_destroy(i);
}

// ---- pickups, chests and bombs ----

// Makes a copy of the host's object at (x, y) under the host's id.
eng::Instance* make_copy(eng::ObjIndex kind, double x, double y, const std::string& id) {
    eng::Instance* i = eng::instance_create(x, y, kind);
    if (i && i->alive()) set_network_id(*i, id);
    return i && i->alive() ? i : nullptr;
}

void move_to(eng::ObjIndex kind, Msg& m) {
    const double x = m.num("x"), y = m.num("y");
    if (!m.ok()) return;
    if (eng::Instance* i = network_find_instance_by_id(kind, m.text("netid"))) {
        i->x = x;
        i->y = y;
    }
}

void on_pickup_spawn(Msg& m) {
    const double x = m.num("x"), y = m.num("y");
    const double kind = m.whole("object", 201, 214);
    m.id();
    if (!m.ok()) return;
    make_copy(eng::ObjIndex(kind), x, y, m.text("netid"));
}

void on_pickup_destroyed(Msg& m) {
    if (eng::Instance* i = network_find_instance_by_id(obj::parent_Pickup, m.text("netid")))
        eng::instance_destroy(i);
}

void on_chest_spawn(Msg& m) {
    const double x = m.num("x"), y = m.num("y");
    const double kind = m.whole("object", 138, 143);
    m.id();
    if (!m.ok()) return;
    make_copy(eng::ObjIndex(kind), x, y, m.text("netid"));
}

void on_chest_opened(Msg& m) {
    auto* c = find<objCofreMini>(obj::objCofreMini, m.text("netid"));
    if (!c || c->alarm[objCofreMini::kAlarmSeal] > 0) return;
    c->open_as_copy();
}

void on_item_chest_spawn(Msg& m) {
    const double x = m.num("x"), y = m.num("y");
    const double item = m.item("id", true);
    const double locked = m.whole("locked", 0, 1);
    m.id();
    if (!m.ok()) return;
    if (eng::Instance* c = make_copy(obj::obj_Cofre_General, x, y, m.text("netid")))
        if (auto* f = dynamic_cast<ItemChestFields*>(c)) {
            f->ID = item;
            f->locked = locked;
        }
}

void on_item_chest_open(Msg& m) {
    auto* c = find<obj_Cofre_General>(obj::obj_Cofre_General, m.text("netid"));
    if (!c) return;
    eng::audio_play_sound(snd::sndDoorUnlock, 0, false);
    c->locked = 0;
    c->alarm[obj_Cofre_General::kAlarmUnlocked] = 60;
}

void on_arcade_chest_id(Msg& m) {
    const double item = m.item("id", false);
    if (!m.ok()) return;
    eng::with(obj::obj_Cofre_Arcade, [&](eng::Instance& c) {
        if (auto* f = dynamic_cast<RewardPedestalFields*>(&c)) f->ID = item;
    });
}

void on_arcade_chest_pick(Msg&) {
    // The boss-rush reward pedestal is taken with the arcade's: both are the one reward the partners share.
    for (eng::ObjIndex kind : {obj::obj_Cofre_Arcade, obj::obj_Cofre_BossRush})
        eng::with(kind, [&](eng::Instance& c) {
            if (auto* f = dynamic_cast<RewardPedestalFields*>(&c)) f->ID = -1;
        });
}

void on_bomb_spawn(Msg& m) {
    const double x = m.num("x"), y = m.num("y");
    m.id();
    if (!m.ok()) return;
    const std::string& id = m.text("netid");
    if (!network_find_instance_by_id(obj::objBomb, id)) make_copy(obj::objBomb, x, y, id);
}

void on_bomb_explosion(Msg& m) {
    if (auto* b = find<objBomb>(obj::objBomb, m.text("netid"))) b->explode_soon();
}

// ---- the host's rockets and companions ----

obj_Item_Networking* item_proxy(Msg& m, double x, double y) {
    const std::string& id = m.text("netid");
    auto* p = find<obj_Item_Networking>(obj::obj_Item_Networking, id);
    if (p) return p;
    p = dynamic_cast<obj_Item_Networking*>(eng::instance_create(x, y, obj::obj_Item_Networking));
    if (p) p->netid = id;
    return p;
}

void on_rocket_position(Msg& m) {
    const double x = m.num("x"), y = m.num("y"), a = m.num("a");
    m.id();
    if (!m.ok()) return;
    obj_Item_Networking* p = item_proxy(m, x, y);
    if (!p) return;
    p->sprite_index = spr::sprDisparoRocket;
    p->x2 = x;
    p->y2 = y;
    p->image_angle = a;
}

void on_cthulhu_position(Msg& m) {
    const double x = m.num("x"), y = m.num("y"), a = m.num("angle");
    const int sprite = m.sprite("sprite");
    if (m.bad.empty() && sprite == spr::sprDisparoRocket) m.bad = "a companion drawn as a rocket";
    m.id();
    if (!m.ok()) return;
    obj_Item_Networking* p = item_proxy(m, x, y);
    if (!p || p->rocket()) return;
    p->sprite_index = sprite;
    p->x2 = x;
    p->y2 = y;
    p->image_angle = a;
}

// Who may send a header: the relay, any participant, the host alone, or a guest alone. A host obeys no
// host-only header (it is the only host), and a guest none of a guest's reports meant for the host.
enum class From { Relay, Any, Host, Guest };

struct Handler {
    From from;
    std::function<void(Msg&)> run;
};

const std::unordered_map<std::string, Handler>& handlers() {
    static const std::unordered_map<std::string, Handler> table = {
        {"newPlayer", {From::Relay, on_new_player}},
        {"playerLeft", {From::Relay, on_player_left}},
        {"positionUpdate", {From::Any, on_position_update}},
        {"friendsPosition", {From::Host, on_friends_position}},
        {"syncHealth", {From::Host, on_sync_health}},
        {"pickupSync", {From::Host, on_pickup_sync}},
        {"playerExp", {From::Host, [](Msg& m) { receive_player_exp(m.text("exp"), m.text("level")); }}},
        {"playerLives", {From::Host, on_player_lives}},
        {"playerCadence", {From::Host, on_player_cadence}},
        {"hitByMonsterFX", {From::Host, [](Msg&) { receive_hit_by_monster_fx(); }}},
        {"hitByObject",
         {From::Guest, [](Msg& m) { receive_hit_by_object(m.text("netid"), m.text("object")); }}},
        {"hitByMonster", {From::Guest, [](Msg& m) { receive_hit_by_monster(m.text("netid")); }}},
        {"specialHeartUsed", {From::Host, on_special_heart}},
        {"flash", {From::Host, on_flash}},
        {"floatingText", {From::Host, on_floating_text}},
        {"bossBar", {From::Host, on_boss_bar}},
        {"playerShoot", {From::Any, on_player_shoot}},
        {"bulletSpawn", {From::Host, on_bullet_spawn}},
        {"bulletDeath", {From::Host, on_bullet_death}},
        {"rocketDestroyed", {From::Host, on_rocket_destroyed}},
        {"lazerShield", {From::Host, on_lazer_shield}},
        {"pickedUpItem", {From::Any, on_picked_up_item}},
        {"loseItem", {From::Any, on_lose_item}},
        {"playerUsedItem", {From::Any, on_player_used_item}},
        {"throwBomb", {From::Guest, on_throw_bomb}},
        {"monsterSync", {From::Host, on_monster_sync}},
        {"monsterFlash", {From::Host, on_monster_flash}},
        {"monsterHeight", {From::Host, on_monster_height}},
        {"monsterDeath", {From::Host, on_monster_death}},
        {"monsterAppear", {From::Host, on_monster_appear}},
        {"enemyAlpha", {From::Host, on_enemy_alpha}},
        {"enemyLazer", {From::Host, on_enemy_lazer}},
        {"actionTime", {From::Host, on_action_time}},
        {"bombExplosionHappened", {From::Host, on_bomb_explosion_happened}},
        {"multiObjectPosition", {From::Host, on_multi_object_position}},
        {"projectilePosition", {From::Host, on_projectile_position}},
        {"objectDestroy", {From::Host, on_object_destroy}},
        {"pickupSpawn", {From::Host, on_pickup_spawn}},
        {"pickupPosition", {From::Host, [](Msg& m) { move_to(obj::parent_Pickup, m); }}},
        {"pickupDestroyed", {From::Host, on_pickup_destroyed}},
        {"chestSpawn", {From::Host, on_chest_spawn}},
        {"chestPosition", {From::Host, [](Msg& m) { move_to(obj::objCofreMini, m); }}},
        {"chestOpened", {From::Host, on_chest_opened}},
        {"itemChestSpawn", {From::Host, on_item_chest_spawn}},
        {"itemChestOpen", {From::Host, on_item_chest_open}},
        {"arcadeChestID", {From::Host, on_arcade_chest_id}},
        {"arcadeChestPick", {From::Any, on_arcade_chest_pick}},
        {"bombSpawn", {From::Host, on_bomb_spawn}},
        {"bombPosition", {From::Host, [](Msg& m) { move_to(obj::objBomb, m); }}},
        {"bombExplosion", {From::Any, on_bomb_explosion}},
        {"rocketPosition", {From::Host, on_rocket_position}},
        {"cthulhuPosition", {From::Host, on_cthulhu_position}},
    };
    return table;
}

}  // namespace

void pack_listen_client(const std::string& header, const PackMap& map) {
    if (header == "connected") {
        network_connected(map);
        return;
    }
    auto it = handlers().find(header);
    if (it == handlers().end()) return;
    const From from = it->second.from;
    if (from == From::Host && network_is_host())
        return refuse(header, "sent to the host, which is the only host");
    if (from == From::Guest && !network_is_host())
        return refuse(header, "a guest's report, meant for the host");
    Msg m{header, map, {}};
    it->second.run(m);
}

}  // namespace game
