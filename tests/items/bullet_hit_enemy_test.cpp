#include "items/bullet_hit_enemy.hpp"

#include <cmath>
#include <string>

#include "core/fx_FloatingText.hpp"
#include "enemies/enemy_catalogue.hpp"
#include "enemies/enemy_fixture.hpp"
#include "engine/gfx/colour.hpp"

namespace {

using namespace game;
using enemytest::EnemyWorld;
using enemytest::TestPlayer;

// The Gang itself, which its return fire flies to (the bosses are not in this world).
struct TestGang : eng::Instance {
    TOWER_OBJECT(objJefeGangslime)
};

class BulletHit : public EnemyWorld {
protected:
    void register_enemies() override {
        EnemyWorld::register_enemies();
        reg.add<TestGang>();
    }
    void SetUp() override {
        EnemyWorld::SetUp();
        p = make_player(100, 100);
        p->Fuerza = 2;
        p->Knockback = 0;
    }
    // A standard shot at (x, y) that hits each enemy once and ends when its pierce is used up.
    parent_Bullet* shot(double x = 190, double y = 160) {
        auto* s = w->create<obj_Jugador_Disparo>(x, y);
        s->targetListBased = 1;
        s->destroyable = 1;
        s->Pierce = 0;
        s->Fire = 0;
        s->damageMultiplier = 1;
        s->mergeDamage = 1;
        s->Objetivos.clear();
        return s;
    }
    // A sturdy enemy of a kind, so that hits show as lost health.
    parent_Enemigo* target(double id = 0, double x = 200, double y = 160) {
        parent_Enemigo* e = enemy(id, x, y);
        e->HP = e->Max_HP = 100;
        return e;
    }
    TestPlayer* p = nullptr;
};

// The damage: every term of the sum, the fire and shot multipliers over the whole sum, then the three charge
// bonuses on top.
TEST_F(BulletHit, TheDamageFormula) {
    struct Case {
        const char* what;
        std::function<void(parent_Bullet&, parent_Enemigo&)> set;
        double expect;
    };
    const Case cases[] = {
        {"the player's strength", [](parent_Bullet&, parent_Enemigo&) {}, 2},
        {"temporary strength and merged shots",
         [&](parent_Bullet& s, parent_Enemigo&) {
             p->Fuerza_Temporal = 1;
             s.mergeDamage = 2;
         },
         6},
        {"boss slayer on a boss",
         [&](parent_Bullet&, parent_Enemigo& e) {
             hold({98});
             e.IsBoss = 1;
         },
         4},
        {"boss slayer on an enemy", [&](parent_Bullet&, parent_Enemigo&) { hold({98}); }, 2},
        {"swag glasses with 15 coins",
         [&](parent_Bullet&, parent_Enemigo&) {
             hold({41});
             global.Jugador_Monedas = 15;
         },
         3.5},
        {"a marked enemy", [](parent_Bullet&, parent_Enemigo& e) { e.marked = 1; }, 3},
        {"the shot's own bonuses",
         [](parent_Bullet& s, parent_Enemigo&) {
             s.My_Fuerza = 1;
             s.Windforce_Fuerza = 0.5;
             s.Last_Effort = 1;
             s.TooMuchGold_Damage = 3;
         },
         8.5},
        {"the per-room strength", [&](parent_Bullet&, parent_Enemigo&) { p->temp_Fuerza = 1; }, 3},
        {"a power strike", [](parent_Bullet& s, parent_Enemigo&) { s.Strike = 1; }, 52},
        {"a fire shot", [](parent_Bullet& s, parent_Enemigo&) { s.Fire = 1; }, 9},
        {"a fire shot with the Fireslime",
         [&](parent_Bullet& s, parent_Enemigo&) {
             s.Fire = 1;
             p->myPet = 59;
         },
         16},
        {"a rocket's multiplier", [](parent_Bullet& s, parent_Enemigo&) { s.damageMultiplier = 2.5; }, 5},
        {"full charge, added after the multipliers",
         [&](parent_Bullet& s, parent_Enemigo&) {
             hold({319});
             global.Jugador_Item_Usable = 10;
             p->Cargas = p->Cargas_Max = 3;
             s.Fire = 1;
         },
         11},
        {"full charge without an active item",
         [&](parent_Bullet&, parent_Enemigo&) {
             hold({319});
             global.Jugador_Item_Usable = -1;
         },
         2},
        {"out of charge",
         [&](parent_Bullet&, parent_Enemigo&) {
             hold({320});
             global.Jugador_Item_Usable = 10;
             p->Cargas = 1;
             p->Cargas_Max = 3;
         },
         4},
        {"the Bulb Slime at full charge, with or without an active item",
         [&](parent_Bullet&, parent_Enemigo&) {
             p->myPet = 48;
             global.Jugador_Item_Usable = -1;
             p->Cargas = p->Cargas_Max = 3;
         },
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hold({});
        p->Fuerza_Temporal = p->temp_Fuerza = 0;
        p->myPet = -1;
        p->Cargas = p->Cargas_Max = 999;
        global.Jugador_Monedas = 0;
        global.Jugador_Item_Usable = -1;
        parent_Bullet* s = shot();
        parent_Enemigo* e = target();
        c.set(*s, *e);
        EXPECT_DOUBLE_EQ(bullet_hit_damage(*s, *e), c.expect);
        w->destroy(s, false);
        w->destroy(e, false);
    }
}

// The health lost is the damage rounded up, the number shown the damage rounded to the nearest.
TEST_F(BulletHit, HealthFallsByTheRoundedUpDamage) {
    parent_Bullet* s = shot();
    s->My_Fuerza = 0.4;  // 2.4
    parent_Enemigo* e = target();
    bullet_hit_enemy(*s, *e);
    EXPECT_DOUBLE_EQ(e->HP, 97);
    EXPECT_EQ(e->alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH], 6);
    auto* text = eng::instance_find<fx_FloatingText>(0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "2");
    EXPECT_EQ(text->alarm[0], 60);
    EXPECT_FALSE(s->alive());  // no pierce: the first counted hit ends it
    // An enemy brought to no health dies with its rewards.
    parent_Enemigo* weak = target(0, 250, 160);
    weak->HP = 2;
    double kills = global.DEBUG_ENEMIGOS_DERROTADOS;
    bullet_hit_enemy(*shot(), *weak);
    EXPECT_FALSE(weak->alive());
    EXPECT_EQ(global.DEBUG_ENEMIGOS_DERROTADOS, kills + 1);
}

TEST_F(BulletHit, HitsThatDoNotCountAndHitsThatAreAbsorbed) {
    struct Case {
        const char* what;
        double id;
        std::function<void(parent_Bullet&, parent_Enemigo&)> set;
        bool shot_survives;
    };
    const Case cases[] = {
        {"in the air", 0, [](parent_Bullet&, parent_Enemigo& e) { e.Altura = 3; }, true},
        {"the Magic Sword", 73, [](parent_Bullet&, parent_Enemigo&) {}, true},
        {"already hit by this shot", 0,
         [](parent_Bullet& s, parent_Enemigo& e) { s.Objetivos.push_back(e.id); }, true},
        {"immune", 0, [](parent_Bullet&, parent_Enemigo& e) { e.Immune = 1; }, false},
        {"a Hardmahawk holding its skull", 22, [](parent_Bullet&, parent_Enemigo& e) { e.hasSkull = 1; },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        parent_Bullet* s = shot();
        parent_Enemigo* e = target(c.id);
        c.set(*s, *e);
        bullet_hit_enemy(*s, *e);
        EXPECT_DOUBLE_EQ(e->HP, 100);
        EXPECT_EQ(s->alive(), c.shot_survives);
        if (s->alive()) w->destroy(s, false);
        w->destroy(e, false);
    }
    // A Hardmahawk without its skull is hit.
    parent_Enemigo* e = target(22);
    e->hasSkull = 0;  // its skull is away
    bullet_hit_enemy(*shot(), *e);
    EXPECT_LT(e->HP, 100);
}

TEST_F(BulletHit, PierceAndTheTargetList) {
    struct Case {
        double penetracion, pierce;
        int hits;
    } cases[] = {{0, 0, 1}, {1, 0, 2}, {0, 2, 3}, {2, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hits);
        p->Penetracion_Disparo = c.penetracion;
        parent_Bullet* s = shot();
        s->Pierce = c.pierce;
        std::vector<parent_Enemigo*> row;
        for (int k = 0; k < 4; ++k) row.push_back(target(0, 200 + 20 * k, 160));
        for (parent_Enemigo* e : row) {
            if (!s->alive()) break;
            bullet_hit_enemy(*s, *e);
            bullet_hit_enemy(*s, *e);  // never the same enemy twice
        }
        int hit = 0;
        for (parent_Enemigo* e : row) hit += e->HP < 100 ? 1 : 0;
        EXPECT_EQ(hit, c.hits);
        EXPECT_FALSE(s->alive());
        for (parent_Enemigo* e : row) w->destroy(e, false);
    }
    // A shot that is not target-list based (a beam) hits the same enemy again and never runs out.
    parent_Bullet* beam = shot();
    beam->targetListBased = 0;
    parent_Enemigo* e = target();
    bullet_hit_enemy(*beam, *e);
    bullet_hit_enemy(*beam, *e);
    EXPECT_DOUBLE_EQ(e->HP, 96);
    EXPECT_TRUE(beam->alive());
}

// Poison and bleed are restarted by every hit, not added to; the freezing shot freezes one hit in ten.
TEST_F(BulletHit, StatusEffectsRestart) {
    hold({13, 14});
    parent_Enemigo* e = target();
    for (int k = 0; k < 3; ++k) {
        parent_Bullet* s = shot();
        s->targetListBased = 0;
        bullet_hit_enemy(*s, *e);
        frames(20);
        w->destroy(s, false);
    }
    EXPECT_EQ(e->Envenenado, 3);
    EXPECT_EQ(e->Sangrando, 3);
    EXPECT_EQ(e->alarm[parent_Enemigo::ENEMY_ALARM_POISON], 40);
    EXPECT_EQ(e->alarm[parent_Enemigo::ENEMY_ALARM_BLEED], 40);
    EXPECT_NE(e->image_blend, eng::c_white);
    // Then the ticks come: three of each, one a second, and the tint goes back to white.
    double hp = e->HP;
    frames(40 + 120);
    EXPECT_DOUBLE_EQ(e->HP, hp - 6);
    EXPECT_EQ(e->Envenenado, 0);
    EXPECT_EQ(e->image_blend, eng::c_white);

    hold({29});
    int frozen = 0;
    for (int k = 0; k < 1000; ++k) {
        parent_Enemigo* t = target(0, 300, 200);
        bullet_hit_enemy(*shot(), *t);
        frozen += t->alarm[parent_Enemigo::ENEMY_ALARM_FROZEN] > 0 ? 1 : 0;
        w->destroy(t, false);
    }
    EXPECT_NEAR(frozen / 1000.0, 0.1, 0.03);
}

TEST_F(BulletHit, KnockBackPushesAwayFromTheShotExceptBouncers) {
    p->Knockback = 0.5;
    parent_Enemigo* e = target(0, 200, 160);
    bullet_hit_enemy(*shot(190, 160), *e);
    EXPECT_DOUBLE_EQ(e->vx, 0.5);
    EXPECT_NEAR(e->vy, 0, 1e-9);
    parent_Enemigo* soul_hit = target(0, 200, 200);
    bullet_hit_enemy(*shot(200, 190), *soul_hit, false);
    EXPECT_EQ(soul_hit->vy, 0);
    parent_Enemigo* bouncer = target(55, 250, 160);
    bullet_hit_enemy(*shot(240, 160), *bouncer);
    EXPECT_EQ(bouncer->vx, 0);
}

TEST_F(BulletHit, PriestslimesShieldTheOthers) {
    target(54, 400, 100);
    auto shielded_share = [&] {
        int shielded = 0;
        for (int k = 0; k < 600; ++k) {
            parent_Enemigo* e = target(0, 200, 160);
            bullet_hit_enemy(*shot(), *e);
            shielded += eng::eq(e->HP, 100) ? 1 : 0;
            w->destroy(e, false);
        }
        return shielded / 600.0;
    };
    EXPECT_NEAR(shielded_share(), 0.8, 0.05);
    p->myPet = 73;
    EXPECT_NEAR(shielded_share(), 0.4, 0.05);
    // A Priestslime itself is not shielded.
    parent_Enemigo* other_priest = target(54, 200, 160);
    bullet_hit_enemy(*shot(), *other_priest);
    EXPECT_LT(other_priest->HP, 100);
}

TEST_F(BulletHit, TheBouncyslimePassesTheHitOn) {
    parent_Enemigo* bouncy = target(53, 200, 160);
    parent_Enemigo* other = target(0, 400, 100);
    for (int k = 0; k < 40; ++k) bullet_hit_enemy(*shot(), *bouncy);
    EXPECT_LT(other->HP, 100);
    EXPECT_LT(bouncy->HP, 100);  // it may come back to itself
    p->myPet = 72;
    double hp = other->HP;
    for (int k = 0; k < 10; ++k) bullet_hit_enemy(*shot(), *bouncy);
    EXPECT_DOUBLE_EQ(other->HP, hp);
}

TEST_F(BulletHit, GangMembersPassTheHitToTheGang) {
    w->create<TestGang>(300, 60);
    for (double id : {31.0, 32.0, 33.0}) {
        SCOPED_TRACE(id);
        parent_Enemigo* m = target(id, 300, 150);
        double x0 = m->x;
        int carriers = made(obj::objJefeGangslimeShoot);
        parent_Bullet* s = shot();
        bullet_hit_enemy(*s, *m);
        EXPECT_DOUBLE_EQ(m->HP, 100);
        EXPECT_FALSE(s->alive());
        EXPECT_EQ(m->alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH], 4);
        EXPECT_EQ(made(obj::objJefeGangslimeShoot), carriers + 1);
        if (eng::eq(id, 33)) {
            EXPECT_NE(m->x, x0);  // it dodges to a free spot of the arena
        } else {
            EXPECT_EQ(m->x, x0);
        }
    }
}

TEST_F(BulletHit, ItemEffectsOfAHit) {
    // Mark Target and Gravity Bullets.
    hold({150, 120});
    parent_Enemigo* e = target();
    bullet_hit_enemy(*shot(), *e);
    EXPECT_EQ(e->marked, 1);
    EXPECT_EQ(e->Friends, (std::vector<double>{-1, 66}));
    double hp = e->HP;
    bullet_hit_enemy(*shot(), *e);
    EXPECT_DOUBLE_EQ(e->HP, hp - 3);  // marked: one more
    // Exp Stealer: an orb on every hit.
    hold({218});
    int orbs = made(obj::objExperienceOrb);
    bullet_hit_enemy(*shot(), *e);
    EXPECT_EQ(made(obj::objExperienceOrb), orbs + 1);
    // A hit on the Thief Slime throws a coin.
    hold({});
    int coins = made(obj::obj_Moneda);
    // A Thief Slime may give up at once as it is made (one time in three): make one that stays.
    parent_Enemigo* thief = nullptr;
    for (int k = 0; k < 20 && !thief; ++k) thief = enemy(26, 300, 200);
    ASSERT_NE(thief, nullptr);
    thief->HP = thief->Max_HP = 100;
    coins = made(obj::obj_Moneda);
    bullet_hit_enemy(*shot(), *thief);
    EXPECT_EQ(made(obj::obj_Moneda), coins + 1);
    // A hit on the Wizard Slime makes it teleport.
    parent_Enemigo* wizard = target(24, 300, 100);
    bullet_hit_enemy(*shot(), *wizard);
    EXPECT_EQ(wizard->Teleport, 1);
}

TEST_F(BulletHit, CoilLazersHitTheEnemiesNearby) {
    hold({328});
    parent_Enemigo* e = target(0, 200, 160);
    parent_Enemigo* near = target(0, 240, 160);
    parent_Enemigo* far = target(0, 400, 300);
    int fired = 0;
    for (int k = 0; k < 20; ++k) {
        parent_Bullet* s = shot();
        s->Strike = 1;  // 52: a tenth is 6
        double before = near->HP;
        bullet_hit_enemy(*s, *e);
        if (near->HP < before) {
            EXPECT_DOUBLE_EQ(before - near->HP, 6);
            ++fired;
        }
        e->HP = 100;
        e->alarm[2] = -1;
    }
    EXPECT_GT(fired, 3);
    EXPECT_LT(fired, 17);
    EXPECT_DOUBLE_EQ(far->HP, 100);
}

TEST_F(BulletHit, FlashKillsOutrightAndTheShotFliesOn) {
    hold({260});
    for (int k = 0; k < 400; ++k) {
        parent_Enemigo* e = target(0, 220, 180);
        e->HP = e->Max_HP = 1000;
        parent_Bullet* s = shot();
        bullet_hit_enemy(*s, *e);
        if (!e->alive()) {
            EXPECT_TRUE(s->alive());
            EXPECT_DOUBLE_EQ(p->x, 220);
            EXPECT_DOUBLE_EQ(p->y, 180);
            EXPECT_EQ(p->alarm[3], 120);
            return;
        }
        w->destroy(e, false);
        w->destroy(s, false);
    }
    ADD_FAILURE() << "item 260 never struck";
}

TEST_F(BulletHit, RicochetAimsAtTheNextEnemy) {
    hold({115});
    parent_Enemigo* e = target(0, 200, 160);
    target(0, 200, 220);  // the second nearest from the shot
    target(0, 400, 300);
    parent_Bullet* s = shot(195, 160);
    bullet_hit_enemy(*s, *e);
    std::vector<eng::Instance*> shots = w->list(obj::parent_Bullet);
    ASSERT_EQ(shots.size(), 1u);  // the first shot ended on its hit
    auto* r = static_cast<parent_Bullet*>(shots[0]);
    EXPECT_NE(r, s);
    EXPECT_EQ(r->Objetivos, std::vector<double>{e->id});
    // With one enemy left alive no shot is made.
    eng::with(obj::parent_Bullet, [&](eng::Instance& i) { w->destroy(&i, false); });
    eng::with(obj::parent_Enemigo, [&](eng::Instance& i) {
        if (&i != e) w->destroy(&i, false);
    });
    bullet_hit_enemy(*shot(195, 160), *e);
    EXPECT_EQ(w->count(obj::parent_Bullet), 0);
}

}  // namespace
