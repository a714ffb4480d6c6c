// A headless world for the player's damage, special hearts and level-up: the real player with its
// collision events, the enemy base and the enemy projectiles, the spike hazards of the furniture, the wall
// block, a floor controller without its floor, the boss base without its behaviour and a boss under it, and
// stand-ins at the fixed indices of the types not in the game yet (the giant slime ball, the bulb beam, the
// moon, the decoy, the co-op proxies), and a coin that only lies there, so the tests count the coins a hit
// makes without their being picked up.
// Every enemy and hazard is a 16 x 16 box.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets.hpp"
#include "bosses/parent_Jefe.hpp"
#include "core/globals.hpp"
#include "core/objProjectile.hpp"
#include "core/register_presentation.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "enemies/objFallingRock.hpp"
#include "enemies/obj_ChainSlimeChainBall.hpp"
#include "enemies/obj_Jefe_Fuego.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "enemies/obj_TomahawkSkull.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "enemies/register_enemies.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/services/system_info.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"
#include "frontend/frontend_art.hpp"
#include "items/obj_Dummy.hpp"
#include "items/register_items.hpp"
#include "loot/objBombExplosion.hpp"
#include "loot/objExperienceOrb.hpp"
#include "objects.hpp"
#include "player/hit_partner_fields.hpp"
#include "player/obj_Jugador.hpp"
#include "player/player_art.hpp"
#include "player/player_hit.hpp"
#include "player/register_player.hpp"
#include "rooms/objSpikeBlock.hpp"
#include "rooms/obj_BallBlock.hpp"
#include "rooms/obj_Block.hpp"
#include "rooms/obj_Pinchos.hpp"
#include "rooms/obj_Pinchos_Suelo.hpp"
#include "rooms/parent_Solid.hpp"
#include "rooms_index.hpp"
#include "sent_messages.hpp"
#include "support/still_types.hpp"
#include "support/test_world.hpp"

namespace damagetest {

using playertest::SentLog;
using playertest::SentMessages;

// The floor controller with its fields and none of its duties but its minimap.
using TestFloor = support::StillFloorShowingMap;

// An ordinary enemy that only stands there: no behaviour, no death rewards.
struct TestMob : game::parent_Enemigo {
    static constexpr eng::ObjIndex kIndex = 1230;
    static constexpr const char* kName = "TestMob";
    void create() override {
        parent_Enemigo::create();
        HP = Max_HP = 100;
        ID = 0;
        Fuerza = 1;
    }
    void beginStep() override {}
    void endStep() override {}
    void destroy() override {}
};
// The boss base without its behaviour (made as a plain enemy, drawn as one, neither revealed nor killed)
// and one boss under it.
struct TestBossBase : game::parent_Jefe {
    void create() override { parent_Enemigo::create(); }
    void beginStep() override {}
    void endStep() override {}
    void destroy() override {}
    void draw() override { parent_Enemigo::draw(); }
};
struct TestBoss : TestBossBase {
    static constexpr eng::ObjIndex kIndex = 1231;
    static constexpr const char* kName = "TestBoss";
    void create() override {
        TestBossBase::create();
        IsBoss = 1;
        HP = Max_HP = 100;
    }
};

// The hazards and proxies not in the game yet, with the fields the damage rule reads.
template <eng::ObjIndex I>
struct TestPartner : eng::Instance, game::HitPartnerFields {
    static constexpr eng::ObjIndex kIndex = I;
    static constexpr const char* kName = "TestPartner";
};
// A slime ball low over the ground (its own height arc does not run in these tests).
struct TestSlimeBall : game::objProjectile {
    static constexpr eng::ObjIndex kIndex = game::obj::objGiantSlimeBall;
    static constexpr const char* kName = "TestSlimeBall";
    void create() override { z = 3; }
};
using TestBulbBeam = TestPartner<game::obj::objJefeBulbslimeLazer>;
using TestMoon = TestPartner<game::obj::objJefePlanetSlimeMoon>;
using TestEnemyCopy = TestPartner<game::obj::obj_Enemigo_Networking>;
struct TestAvatar : game::parent_Jugador {
    TOWER_OBJECT(obj_Jugador_Networking)
};
struct TestCoin : eng::Instance {
    TOWER_OBJECT(obj_Moneda)
};
using TestDecoy = game::obj_Dummy;  // the player's decoy, registered with the items

class DamageWorld : public support::TestWorld {
protected:
    static constexpr int kBox16 = 19001;

    void SetUp() override {
        fresh_state();
        fresh_data_dir("tower_damage");
        eng::set_os_type_override(eng::OsType::Linux);
        game::global.characterSelected = 0;
        game::register_frontend_sprite_geometry();
        game::register_player_art();
        if (eng::sprites().find("test_box16_damage") < 0) {
            eng::SpriteInfo s;
            s.index = kBox16;
            s.name = "test_box16_damage";
            s.width = s.height = 16;
            s.xorig = s.yorig = 8;
            s.bbox_right = s.bbox_bottom = 15;
            eng::sprites().add(s);
        }
        reg.add<TestFloor>();
        reg.add<TestMob, game::parent_Enemigo>();
        reg.add<TestBossBase, game::parent_Enemigo>();
        reg.add<TestBoss, TestBossBase>();
        reg.add<game::objBombExplosion>();
        reg.add<game::objExperienceOrb>();
        reg.add<TestSlimeBall>();
        reg.add<TestBulbBeam>();
        reg.add<TestMoon>();
        reg.add<TestEnemyCopy>();
        reg.add<TestAvatar, game::parent_Jugador>();
        reg.add<TestCoin>();
        reg.add<game::parent_Solid>();
        reg.add<game::obj_Block, game::parent_Solid>();
        reg.add<game::obj_Pinchos>();
        reg.add<game::obj_BallBlock>();
        reg.add<game::objSpikeBlock>();
        reg.add<game::obj_Pinchos_Suelo>();
        game::register_core_presentation(reg);
        game::register_item_objects(reg);
        game::register_player_objects(reg);
        game::register_enemy_objects(reg);
        ASSERT_TRUE(reg.finalize());
        make_world();
        for (int r :
             {game::rm::room_Normal, game::rm::room_Sacrificio, game::rm::room_SacrificioExperience}) {
            eng::RoomDef d;
            d.index = r;
            d.name = "room_" + std::to_string(r);
            d.width = 640;
            d.height = 360;
            w->add_room(d);
        }
        eng::input().begin_frame(eng::RawInput{});
        eng::input().begin_frame(eng::RawInput{});
        w->start(game::rm::room_Normal);
        w->view.w = 320;
        w->view.h = 180;
        floor = w->create<TestFloor>(0, 0);
        floor->Jugador_Items = {0};
        p = w->create<game::obj_Jugador>(312, 168);
        player_id = p->id;
        eng::random_set_seed(777);
    }
    void TearDown() override {
        TestWorld::TearDown();
        eng::set_os_type_override(std::nullopt);
    }

    // The player holds these items (slot 0 holds its 0).
    void hold(std::vector<double> items) {
        items.insert(items.begin(), 0);
        floor->Jugador_Items = std::move(items);
    }
    // A fresh, unhurt player in the same place: full red health, no stack, no window, no velocity.
    void reset_player() {
        p->HP = p->HP_Max = 6;
        p->HP_Extra = {-1};
        p->HP_Extra_Q = {0};
        p->HP_Extra_S = 0;
        p->alarm[game::obj_Jugador::kAlarmInvulnerable] = -1;
        p->Velocidad_H = p->Velocidad_V = 0;
        p->Bonus_Magic_Shield = 0;
        p->Bonus_Phantom_Shield_Activo = 0;
        p->x = 312;
        p->y = 168;
    }
    // The stack, bottom slot first: (kind, fill) pairs.
    void stack(std::vector<std::pair<double, double>> slots) {
        p->HP_Extra.clear();
        p->HP_Extra_Q.clear();
        for (auto [k, q] : slots) {
            p->HP_Extra.push_back(k);
            p->HP_Extra_Q.push_back(q);
        }
        p->HP_Extra_S = double(slots.size()) - 1;
    }
    bool invulnerable() const { return p->alarm[game::obj_Jugador::kAlarmInvulnerable] > 0; }

    template <class T>
    T* box(double x, double y) {
        T* i = w->create<T>(x, y);
        i->mask_index = kBox16;
        i->sprite_index = kBox16;
        return i;
    }
    TestMob* mob(double id, double x = 290, double y = 168) {
        TestMob* m = box<TestMob>(x, y);
        m->ID = id;
        return m;
    }

    // A seed after which `draws` (the draws an act makes, in order) answers true, found by trying seeds.
    static double seed_where(const std::function<bool()>& draws) {
        for (double s = 1; s < 5000; ++s) {
            eng::random_set_seed(s);
            if (draws()) return s;
        }
        ADD_FAILURE() << "no seed found";
        return 1;
    }

    void frame(const eng::RawInput& raw = {}) {
        eng::input().begin_frame(raw);
        w->frame();
    }
    void frames(int n) {
        for (int k = 0; k < n; ++k) frame();
    }
    bool live(double id) const { return w->find(id) != nullptr; }
    int count(eng::ObjIndex t) const { return eng::instance_number(t); }
    const SentMessages& sent() const { return net.sent; }
    int sent_count(const std::string& header) const {
        int n = 0;
        for (auto& m : sent()) n += m.first == header ? 1 : 0;
        return n;
    }
    void online(bool host) {
        game::global.NETWORKING = 1;
        game::global.NETWORK_HOST = host ? 1 : 0;
    }

    SentLog net;  // the co-op messages sent
    TestFloor* floor = nullptr;
    game::obj_Jugador* p = nullptr;
    double player_id = eng::noone;
};

}  // namespace damagetest
