// The damage rule by kind: the hazard table (damage, exemptions, immunities, dodges, side effects) and the
// enemy contact rule (thorns, repelling kinds, the character that cannot be hit, the special enemy kinds,
// the enemy's strength), with the pause mended: a paused touch does nothing at all.
#include "damage_fixture.hpp"
#include "player/player_damage_collisions.hpp"

using namespace game;
using namespace damagetest;

namespace {

// Calls the damage rule directly on the player and one other instance, without stepping frames, so
// the checks see the effect of single touches. A table case follows a fixed path: reset the
// player, make the hazard or enemy, let setup adjust both, touch, then compare health, coins, the
// invulnerability window and who is still alive. Hazards covers the things that hurt by kind,
// Contact the enemies. The globals, such as the purse, the chosen character and the pause flag,
// outlive a case and are therefore set again by hand.
class Hazards : public DamageWorld {
protected:
    // A hazard of that kind at the player, as a box.
    eng::Instance* hazard(eng::ObjIndex kind) {
        eng::Instance* h = w->create(p->x, p->y, kind);
        h->mask_index = kBox16;
        // The fireball type keeps its own sprite because the rule goes by the look of the shot:
        // fire, big bone or something else.
        if (kind != obj::obj_MageSkeleton_Fireball) h->sprite_index = kBox16;
        return h;
    }
    // One touch from a fresh player; answers the red health lost.
    double touch(eng::Instance& h) {
        player_damage_collisions(*p, h);
        // Counts from the full 6 health, so the answer is right only for the first hit after
        // reset_player().
        return 6 - p->HP;
    }
};

TEST_F(Hazards, TableOfHazards) {
    struct Case {
        const char* name;
        eng::ObjIndex kind;
        std::function<void(obj_Jugador&, eng::Instance&)> setup;
        std::vector<double> items;
        double lost;    // red health lost
        bool coins_go;  // the guard's purse test, where the case holds item 156
    };
    auto none = [](obj_Jugador&, eng::Instance&) {};
    auto flying = [](obj_Jugador& q, eng::Instance&) { q.Flying = 1; };
    // The unchecked cast holds only for rows whose kind is obj_Pinchos_Suelo. The same goes for
    // the other static_cast setups and their kinds.
    auto raised = [](obj_Jugador&, eng::Instance& h) { static_cast<obj_Pinchos_Suelo&>(h).Damage = 1; };
    auto fire = [](obj_Jugador&, eng::Instance& h) { h.sprite_index = spr::sprFireball2; };
    auto other_look = [](obj_Jugador&, eng::Instance& h) { h.sprite_index = kBox16; };
    auto spare = [](obj_Jugador&, eng::Instance& h) {
        // Both types are tried, so one setup serves the blast and the falling rock.
        if (auto* b = dynamic_cast<objBombExplosion*>(&h)) b->hurt_player = 0;
        if (auto* r = dynamic_cast<objFallingRock*>(&h)) r->hurt_player = 0;
    };
    // The cast to a reference throws if the hazard is no objProjectile, so a wrong row fails
    // loudly. Together with the setup below it fixes the limit: height 5 still hurts, 6 does not.
    auto high_ball = [](obj_Jugador&, eng::Instance& h) { dynamic_cast<objProjectile&>(h).z = 6; };
    auto ball_at_five = [](obj_Jugador&, eng::Instance& h) { dynamic_cast<objProjectile&>(h).z = 5; };
    // Brings y2 within 10 px of the player's y. Without it the rock counts as still high and does
    // no harm.
    auto landing = [](obj_Jugador& q, eng::Instance& h) { static_cast<objFallingRock&>(h).y2 = q.y - 10; };
    auto first_frame = [](obj_Jugador&, eng::Instance& h) { h.alarm[1] = 1; };
    const Case cases[] = {
        {"spikes", obj::obj_Pinchos, none, {}, 1, false},
        {"spikes, flying: unhurt", obj::obj_Pinchos, flying, {}, 0, false},
        {"spikes, hard boots: immune", obj::obj_Pinchos, none, {ITEM_HARD_BOOTS}, 0, false},
        {"ball block", obj::obj_BallBlock, none, {}, 1, false},
        {"ball block, flying: unhurt", obj::obj_BallBlock, flying, {}, 0, false},
        {"spike block, also when flying", obj::objSpikeBlock, flying, {}, 1, false},
        {"spike block, hard boots: immune", obj::objSpikeBlock, none, {ITEM_HARD_BOOTS}, 0, false},
        {"floor spikes sunk: harmless", obj::obj_Pinchos_Suelo, none, {}, 0, false},
        {"floor spikes raised", obj::obj_Pinchos_Suelo, raised, {}, 1, false},
        {"floor spikes raised, flying: unhurt",
         obj::obj_Pinchos_Suelo,
         [](obj_Jugador& q, eng::Instance& h) {
             q.Flying = 1;
             // The spikes must be raised here, or they would be harmless for being sunk and the
             // row would prove nothing about flying.
             static_cast<obj_Pinchos_Suelo&>(h).Damage = 1;
         },
         {},
         0,
         false},
        {"floor spikes set on enemies: harmless",
         obj::obj_Pinchos_Suelo,
         [](obj_Jugador&, eng::Instance& h) {
             static_cast<obj_Pinchos_Suelo&>(h).Damage = 1;
             // Raised spikes hurt the player, so hit_enemies is what makes the difference in this
             // row.
             static_cast<obj_Pinchos_Suelo&>(h).hit_enemies = 1;
         },
         {},
         0,
         false},
        {"boss fire: one point, whatever its strength",
         obj::obj_Jefe_Fuego,
         [](obj_Jugador&, eng::Instance& h) { static_cast<obj_Jefe_Fuego&>(h).Fuerza = 5; },
         {},
         1,
         false},
        {"boss fire, fire tunic: immune", obj::obj_Jefe_Fuego, none, {ITEM_FIRE_TUNIC}, 0, false},
        {"boss fire, red slime pet: immune",
         obj::obj_Jefe_Fuego,
         [](obj_Jugador& q, eng::Instance&) { q.Pet_Bonus_Boss_RedSlime = 1; },
         {},
         0,
         false},
        {"fire shot", obj::obj_MageSkeleton_Fireball, fire, {}, 2, false},
        {"fire shot, fire tunic: immune", obj::obj_MageSkeleton_Fireball, fire, {ITEM_FIRE_TUNIC}, 0, false},
        {"a shot of another look of the same type, fire tunic: hurts",
         obj::obj_MageSkeleton_Fireball,
         other_look,
         {ITEM_FIRE_TUNIC},
         2,
         false},
        {"chain ball", obj::obj_ChainSlimeChainBall, none, {}, 2, false},
        {"chain ball, fire tunic: immune", obj::obj_ChainSlimeChainBall, none, {ITEM_FIRE_TUNIC}, 0, false},
        {"thrown skull", obj::obj_TomahawkSkull, none, {ITEM_FIRE_TUNIC}, 2, false},
        {"falling rock still high: harmless", obj::objFallingRock, none, {}, 0, false},
        {"falling rock landing", obj::objFallingRock, landing, {}, 2, false},
        {"falling rock of the player's own: harmless",
         obj::objFallingRock,
         [&](obj_Jugador& q, eng::Instance& h) {
             // The rock has to be landing first, otherwise its height alone would spare the player
             // and hurt_player would go untested.
             landing(q, h);
             spare(q, h);
         },
         {},
         0,
         false},
        {"blast", obj::objBombExplosion, none, {}, 1, false},
        {"blast, one-frame bomb: immune", obj::objBombExplosion, none, {ITEM_ONE_FRAME_BOMB}, 0, false},
        {"blast, heavy helmet: immune", obj::objBombExplosion, none, {ITEM_HEAVY_HELMET}, 0, false},
        {"blast sparing the player keeps the coins",
         obj::objBombExplosion,
         spare,
         {ITEM_RING_ARMOR},
         0,
         false},
        {"blast hurting the player: the guard takes the coins",
         obj::objBombExplosion,
         none,
         {ITEM_RING_ARMOR},
         0,
         true},
        {"giant slime ball", obj::objGiantSlimeBall, none, {}, 2, false},
        {"giant slime ball at 5 pixels: still hurts", obj::objGiantSlimeBall, ball_at_five, {}, 2, false},
        {"giant slime ball high: harmless", obj::objGiantSlimeBall, high_ball, {}, 0, false},
        {"giant slime ball high: the guard comes first",
         obj::objGiantSlimeBall,
         high_ball,
         {ITEM_RING_ARMOR},
         0,
         true},
        {"bulb beam in its first frame: harmless", obj::objJefeBulbslimeLazer, first_frame, {}, 0, false},
        {"bulb beam", obj::objJefeBulbslimeLazer, none, {}, 2, false},
        {"moon", obj::objJefePlanetSlimeMoon, none, {}, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_player();
        p->Flying = 0;
        p->Pet_Bonus_Boss_RedSlime = 0;
        // In this fixture hold() gives the player items, not keys.
        hold(c.items);
        // The purse needs something in it for the guard to take. GodShopCanSpawn starts at 1 as a
        // marker: OnHurt sets it to 0, so it tells a real hit from a blocked one.
        global.Jugador_Monedas = 5;
        global.GodShopCanSpawn = 1;
        eng::Instance* h = hazard(c.kind);
        // Runs after the hazard exists, since a setup may change the player, the hazard or both,
        // and may place one by the other.
        c.setup(*p, *h);
        EXPECT_EQ(touch(*h), c.lost);
        // The rows with ITEM_RING_ARMOR fix the order of the tests. A blast that spares the player
        // leaves the 5 coins, so hurt_player is read before the guard; a slime ball at height 6
        // costs all of them, so height is read after it.
        EXPECT_EQ(global.Jugador_Monedas, c.coins_go ? 0 : 5);
        // A hit that gets through opens: OnHurt and the window; a harmless touch leaves both alone.
        EXPECT_EQ(eng::eq(global.GodShopCanSpawn, 0), c.lost > 0);
        // The guard opens the window as a hit does but without OnHurt: a blocked blast gives 0
        // health lost, 0 coins, an open window and a marker still at 1.
        EXPECT_EQ(invulnerable(), c.lost > 0 || c.coins_go);
        // The rule may already have destroyed the hazard, as it does with the moon.
        if (h->alive()) eng::instance_destroy(h);
    }
}

TEST_F(Hazards, HitsThatRemoveTheirHazardAndTheTrapTable) {
    // The moon is destroyed before the hit opens and the big bone after OnHurt, so neither knocks back.
    for (eng::ObjIndex kind : {obj::objJefePlanetSlimeMoon, obj::obj_MageSkeleton_Fireball}) {
        SCOPED_TRACE(kind);
        reset_player();
        eng::Instance* h = hazard(kind);
        // The hazard stands to the left, so a knock-back would show as a positive Velocidad_H;
        // both kinds must leave it at 0.
        h->x = p->x - 8;
        if (kind == obj::obj_MageSkeleton_Fireball) h->sprite_index = spr::sprBigBone;
        // The id is kept because the touch destroys the instance, and h must not be read after
        // that.
        const double hid = h->id;
        const int enemies_before = int(enemies().size());
        touch(*h);
        EXPECT_FALSE(live(hid));
        EXPECT_EQ(p->HP, 4);
        EXPECT_EQ(p->Velocidad_H, 0);
        // The big bone leaves one new enemy in its place, the moon none.
        EXPECT_EQ(int(enemies().size()), enemies_before + (kind == obj::objJefePlanetSlimeMoon ? 0 : 1));
    }
    // A plain fire shot stays and knocks the player away.
    reset_player();
    eng::Instance* shot = hazard(obj::obj_MageSkeleton_Fireball);
    shot->sprite_index = spr::sprFireball1;
    shot->x = p->x - 8;
    touch(*shot);
    EXPECT_TRUE(shot->alive());
    // From the same 8 px to the left, a shot that survives the hit pushes the player right at 2.
    EXPECT_EQ(p->Velocidad_H, 2);

    // The door's spike trap hurts as spikes do, and what the spikes rule spares it spares.
    reset_player();
    auto* trap = box<game::obj_Block>(p->x, p->y - 20);
    // Applies the rule of one kind to an instance of another: a plain block hurts as spikes do, 6
    // - 1 = 5, and gives the position for the knock-back.
    player_hazard_hit(*p, obj::obj_Pinchos, *trap);
    EXPECT_EQ(p->HP, 5);
    EXPECT_EQ(p->Velocidad_V, 2);  // away from the trap above
    reset_player();
    p->Flying = 1;
    player_hazard_hit(*p, obj::obj_Pinchos, *trap);
    EXPECT_EQ(p->HP, 6);
    p->Flying = 0;
}

TEST_F(Hazards, DodgesOpenTheWindowWithoutOnHurt) {
    struct Case {
        const char* name;
        eng::ObjIndex kind;
        // A pointer to the player field that switches the dodge on, so one loop can set and clear
        // a different pet in each row.
        double obj_Jugador::*pet;
        int tint;
    };
    const Case cases[] = {
        {"tomahawk pet against boss fire", obj::obj_Jefe_Fuego, &obj_Jugador::Pet_Bonus_Tomahawk, kTintRed},
        {"snake pet against spikes", obj::obj_Pinchos, &obj_Jugador::Pet_Bonus_Snake, kTintYellow},
        {"yellow slime pet against spikes", obj::obj_Pinchos, &obj_Jugador::Pet_Bonus_Boss_YellowSlime,
         kTintYellow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int dodged = 0, hit = 0;
        // The dodge is a random roll. Forty fixed seeds make the run repeatable, and the checks
        // ask only that both outcomes occur, not how often.
        for (double seed = 1; seed <= 40; ++seed) {
            reset_player();
            p->*c.pet = 1;
            global.GodShopCanSpawn = 1;
            eng::Instance* h = hazard(c.kind);
            // Sprites left by an earlier seed could carry the same tint and pass for this dodge,
            // so they go first.
            eng::with(obj::fx_Sprite, [](eng::Instance& f) { eng::instance_destroy(f); });
            // Seeded right before the touch, so that random numbers drawn while setting up cannot
            // shift the roll.
            eng::random_set_seed(seed);
            touch(*h);
            // Holds for both outcomes: a dodge opens the window just as a hit does.
            EXPECT_TRUE(invulnerable());
            if (eng::eq(p->HP, 6)) {
                dodged += 1;
                EXPECT_EQ(global.GodShopCanSpawn, 1);  // no OnHurt
                bool tinted = false;
                eng::with(obj::fx_Sprite,
                          [&](eng::Instance& f) { tinted = tinted || f.image_blend == c.tint; });
                EXPECT_TRUE(tinted);
            } else {
                hit += 1;
            }
            eng::instance_destroy(h);
            p->*c.pet = 0;
        }
        EXPECT_GT(dodged, 0);
        EXPECT_GT(hit, 0);
    }
    // No roll while invulnerable: the window is left as it is.
    reset_player();
    p->Pet_Bonus_Tomahawk = 1;
    // 7 is an arbitrary running value. Either a dodge or a hit would set the window afresh, so
    // finding 7 again shows the touch was ignored.
    p->alarm[obj_Jugador::kAlarmInvulnerable] = 7;
    touch(*hazard(obj::obj_Jefe_Fuego));
    EXPECT_EQ(p->alarm[obj_Jugador::kAlarmInvulnerable], 7);
}

class Contact : public DamageWorld {};

TEST_F(Contact, EnemyContactRule) {
    struct Case {
        const char* name;
        double id, strength;
        std::function<void(obj_Jugador&, TestMob&)> setup;
        double lost;          // red health lost
        bool enemy_survives;  // the touched enemy still lives
        double enemy_hp;      // its health after (thorns)
        double coins;         // the purse after (from 5)
        int extra_enemies;    // enemies spawned by the touch
    };
    auto none = [](obj_Jugador&, TestMob&) {};
    // An already running window, to separate what invulnerability stops (damage, theft,
    // multiplying) from what it does not (thorns, the burst of enemy 44).
    auto closed = [](obj_Jugador& q, TestMob&) { q.alarm[obj_Jugador::kAlarmInvulnerable] = 30; };
    auto thorns = [](obj_Jugador& q, TestMob&) { q.Bonus_Spike_Damage = 1; };
    const Case cases[] = {
        {"the enemy's strength", 0, 3, none, 3, true, 100, 5, 0},
        {"in the air: nothing", 0, 1, [](obj_Jugador&, TestMob& e) { e.Altura = 3; }, 0, true, 100, 5, 0},
        {"thorns wear it down", 0, 1, thorns, 1, true, 99, 5, 0},
        {"thorns also while invulnerable", 0, 1,
         [&](obj_Jugador& q, TestMob& e) {
             thorns(q, e);
             closed(q, e);
         },
         0, true, 99, 5, 0},
        {"thorns also on a repelling kind, which does not hurt", 0, 1,
         [&](obj_Jugador& q, TestMob& e) {
             thorns(q, e);
             // The rule tells the repelling kind by the AI field, so a plain test enemy can stand
             // in for a snake.
             e.AI = obj::obj_Snake;
         },
         0, true, 99, 5, 0},
        {"character 11 is never hurt by contact", 0, 1,
         [](obj_Jugador&, TestMob&) { global.characterSelected = 11; }, 0, true, 100, 5, 0},
        {"the guard takes the coins", 0, 1, [](obj_Jugador&, TestMob&) { global.Jugador_Monedas = 5; }, 0,
         true, 100, 0, 0},
        {"enemy 44 bursts, even while invulnerable", 44, 1, closed, 0, false, 100, 5, 0},
        {"enemy 45 explodes into a blast", 45, 1, none, 0, false, 100, 5, 0},
        {"enemy 47 multiplies", 47, 1, none, 1, true, 100, 5, 1},
        {"enemy 47 does not multiply while invulnerable", 47, 1, closed, 0, true, 100, 5, 0},
        {"enemy 29 steals a coin", 29, 1, none, 1, true, 100, 4, 0},
        {"enemy 29 steals nothing while invulnerable", 29, 1, closed, 0, true, 100, 5, 0},
        {"enemy 39 paralyses", 39, 1, none, 1, true, 100, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_player();
        p->Bonus_Spike_Damage = 0;
        p->paralisis = -1;
        // One row selects character 11, which would shield the player in the rows after it.
        global.characterSelected = 0;
        global.Jugador_Monedas = 5;
        // The guard's item is given by the expected purse: a row that ends with 0 coins is the one
        // that holds it.
        hold(c.coins == 0 ? std::vector<double>{ITEM_RING_ARMOR} : std::vector<double>{});
        // Blasts are not cleared between cases, so the check works on the difference.
        const int blasts = count(obj::objBombExplosion);
        TestMob* e = mob(c.id);
        e->Fuerza = c.strength;
        c.setup(*p, *e);
        const double eid = e->id;
        // Counted after setup and before the touch, with the touched enemy included.
        const int before = int(enemies().size());
        player_damage_collisions(*p, *e);
        EXPECT_EQ(6 - p->HP, c.lost);
        EXPECT_EQ(live(eid), c.enemy_survives);
        // The health is read only for a survivor, because e points at a destroyed instance
        // otherwise.
        if (c.enemy_survives) {
            EXPECT_EQ(e->HP, c.enemy_hp);
        }
        EXPECT_EQ(global.Jugador_Monedas, c.coins);
        // Adds the touched enemy back if it died, so its own death does not count. Enemy 44 goes
        // from 1 to 0, and 0 + 1 - 1 = 0 extra; enemy 47 goes from 1 to 2, and 2 - 0 - 1 = 1
        // extra.
        EXPECT_EQ(int(enemies().size()) - (c.enemy_survives ? 0 : -1) - before, c.extra_enemies);
        if (c.id == 45) {
            EXPECT_EQ(count(obj::objBombExplosion) - blasts, 1);
        }
        if (c.id == 29 && c.coins < 5) {
            // The stolen coin is not lost: it lies in the room as one coin instance, and the
            // assertion must hold before the next line reads the first one.
            ASSERT_EQ(count(obj::obj_Moneda), 1);
            EXPECT_EQ(eng::world().first(obj::obj_Moneda)->alarm[0], 60);  // it can be taken back in a second
        }
        if (c.id == 39) {
            EXPECT_EQ(p->paralisis, 60);
        }
        // Enemies and coins are cleared so that the counts of the next case start from none.
        eng::with(obj::parent_Enemigo, [](eng::Instance& i) { eng::instance_destroy(i); });
        eng::with(obj::obj_Moneda, [](eng::Instance& i) { eng::instance_destroy(i); });
    }
    // The global outlives this test, so the default character is put back.
    global.characterSelected = 0;
}

TEST_F(Contact, RepelMultiplyingCapPushAndTheMimic) {
    // A repelling kind pushes the player 0.25 px per frame of contact away and never hurts it.
    reset_player();
    TestMob* snake = mob(0, p->x - 10, p->y);
    snake->AI = obj::obj_Snake;
    // The snake is on the left, so four touches add 4 x 0.25 = 1.0 to the right.
    for (int k = 0; k < 4; ++k) player_damage_collisions(*p, *snake);
    EXPECT_NEAR(p->Velocidad_H, 1.0, 1e-9);
    EXPECT_EQ(p->HP, 6);
    eng::instance_destroy(snake);

    // Enemy 47 multiplies only while fewer than 8 enemies and bosses stand in the room.
    reset_player();
    TestMob* first = mob(47);
    // Six more make 7 enemies with the first, one below the limit: the first touch brings the room
    // to 8 and the second must add none.
    for (int k = 0; k < 6; ++k) mob(0, 100 + 20 * k, 60);
    player_damage_collisions(*p, *first);
    EXPECT_EQ(enemies().size(), 8u);
    // The first touch opened the invulnerability window, which by itself stops the multiplying.
    // Without this reset the second touch would not test the limit.
    reset_player();
    player_damage_collisions(*p, *first);
    EXPECT_EQ(enemies().size(), 8u);
    eng::with(obj::parent_Enemigo, [](eng::Instance& i) { eng::instance_destroy(i); });

    // The enemy gives way half a pixel from the player, on each axis only where it has room.
    reset_player();
    TestMob* e = mob(0, p->x + 10, p->y - 10);
    player_damage_collisions(*p, *e);
    // The enemy stands up and to the right at 45 degrees, so its half pixel splits into about
    // 0.354 on each axis. Up is negative y, hence the minus in the next check.
    EXPECT_NEAR(e->x, p->x + 10 + 0.5 * eng::dcos(45), 1e-9);
    EXPECT_NEAR(e->y, p->y - 10 - 0.5 * eng::dsin(45), 1e-9);
    reset_player();
    // Measured from where the enemy stands now, after its first step. For sixteen-pixel boxes 16.2
    // leaves a gap of 0.2 px, less than the 0.354 px step, so x is blocked while y stays free.
    box<game::obj_Block>(e->x + 16.2, e->y);  // a wall that a step to the right would touch
    const double ex = e->x, ey = e->y;
    player_damage_collisions(*p, *e);
    EXPECT_EQ(e->x, ex);
    EXPECT_LT(e->y, ey);
    eng::instance_destroy(e);

    // With a decoy out, touching a mimic empties the purse and drops the run inside the mimic.
    reset_player();
    // The decoy has to be there before the touch, since it is the condition for the mimic's warp.
    box<TestDecoy>(50, 50);
    TestMob* mimic = mob(0);
    mimic->AI = obj::obj_Mimic;
    global.Jugador_Monedas = 12;
    player_damage_collisions(*p, *mimic);
    EXPECT_EQ(global.Jugador_Monedas, 0);
    EXPECT_EQ(global.Mapa_Tipo, 14);
    EXPECT_EQ(p->HP, 5);  // the rule goes on
}

// Mended: the collision events fire under the pause flag; a paused touch must not steal, multiply,
// explode, wear the enemy down or warp the run.
TEST_F(Contact, NothingWhilePaused) {
    reset_player();
    // Thorns are switched on so that an enemy losing health would show in the check for 100 below.
    p->Bonus_Spike_Damage = 1;
    // With a decoy out, a touch of the mimic would warp the run, so only the pause can prevent it
    // here.
    box<TestDecoy>(50, 50);
    global.Jugador_Monedas = 5;
    global.Pausado = 1;
    std::vector<double> ids;
    // Each of these kinds has a side effect of its own: 29 steals, 44 bursts, 45 explodes and 47
    // multiplies.
    for (double id : {29.0, 44.0, 45.0, 47.0}) ids.push_back(mob(id)->id);
    TestMob* mimic = mob(0);
    mimic->AI = obj::obj_Mimic;
    ids.push_back(mimic->id);
    for (double id : ids) player_damage_collisions(*p, *w->find(id));
    // Lifted before the assertions, because a failed ASSERT leaves the test at once and would
    // leave the global flag set for later tests.
    global.Pausado = 0;
    for (double id : ids) {
        // Must hold before the next line, which reads through the pointer that find() returns.
        ASSERT_TRUE(live(id));
        EXPECT_EQ(static_cast<TestMob*>(w->find(id))->HP, 100);
    }
    // The same number as before the touches means that none was added; the loop above has shown
    // that none was lost.
    EXPECT_EQ(enemies().size(), ids.size());
    EXPECT_EQ(global.Jugador_Monedas, 5);
    EXPECT_EQ(count(obj::objBombExplosion), 0);
    EXPECT_EQ(p->HP, 6);
    EXPECT_NE(global.Mapa_Tipo, 14);  // no warp into the mimic
}

}  // namespace
