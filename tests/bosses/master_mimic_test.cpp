// The Master Mimic: its phases (the appearing that ends the first, the timer wrapping from 3 to 2), the hop
// that puts it out of reach (gravity by health: the short hop with its thud, the climb out of view below half
// health), the coin rocks on the arena's grid with the pending one after the idle phase, the awake Mimics
// under the cap, the lunges, the raised drawing and what its death writes, clears and leaves.
#include <gtest/gtest.h>

#include <cmath>

#include "boss_fixture.hpp"
#include "bosses/boss_art.hpp"
#include "bosses/objJefeMasterMimic.hpp"
#include "bosses/spawn_boss.hpp"
#include "core/objUnlock.hpp"
#include "core/save_file.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/objFallingRock.hpp"
#include "enemies/obj_Mimic.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/image.hpp"
#include "frontend/progression.hpp"
#include "loot/loot_art.hpp"

namespace {

using namespace game;
using eng::eq;

constexpr double kMaster = 104;
constexpr int kAppear = int(boss_art::kMasterMimicAppearFrames / 0.2);
constexpr int kIdleCycle = int(boss_art::kMasterMimicIdleFrames / 0.2);

class MasterMimic : public bosstest::BossWorld {
protected:
    void SetUp() override {
        if (!eng::sprites().get(19104)) {
            eng::SpriteInfo s;
            s.index = 19104;
            s.name = "test_wall24_mimic";
            s.width = s.height = 24;
            s.bbox_right = s.bbox_bottom = 23;
            eng::sprites().add(s);
        }
        BossWorld::SetUp();
        for (int sound : {snd::sprSpikeBlockHit, snd::sndBombDrop}) ensure_sound(sound, false);
        start_run();
        go(rm::room_Jefe_Murkmaw);
        floor().Dungeon_Boss = kMaster;
        safe_player(100, 300);
        frames(2);
    }
    void safe_player(double px, double py) {
        player->x = player->xprevious = px;
        player->y = player->yprevious = py;
        player->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
    }
    objJefeMasterMimic* chest(double x = 320, double y = 180) {
        spawn_boss(x, y, kMaster);
        return dynamic_cast<objJefeMasterMimic*>(bosses().back());
    }
    // The chest after its spawn freeze, held in its first phase (the appearing stopped) so that nothing of
    // the idle phase runs unless a test asks for it.
    objJefeMasterMimic* still_chest(double x = 320, double y = 180) {
        auto* m = chest(x, y);
        m->image_speed = 0;
        frames(int(parent_Jefe::kSpawnFreeze));
        return m;
    }
    static void clear(eng::ObjIndex type) {
        for (eng::Instance* i : eng::world().list(type)) eng::world().destroy(i, false);
    }
    static int mimics() { return eng::instance_number(obj::obj_Mimic); }
    double saved_boss_rush(const char* key) {
        eng::ini_forget_cache();
        return save_read_boss_rush(key);
    }
    double saved_mark(double character, double mark) {
        eng::ini_forget_cache();
        return check_character_unlocked(character, mark);
    }
};

// The appearing sprite from its creation, so no Mimic comes during the spawn freeze; the first phase ends
// with that animation (100 frames from creation) while the timer runs on, so the first idle phase gets what
// is left of it; later phases last 301 counted frames, and 3 wraps to 2.
TEST_F(MasterMimic, PhasesFollowTheAppearingAndWrapFromAttackToIdle) {
    auto* m = chest();
    EXPECT_EQ(m->ID, kMaster);
    EXPECT_EQ(m->blood_colour, eng::make_colour_rgb(160, 0, 0));
    EXPECT_EQ(m->sprite_index, spr::sprMasterMimicAppear);
    int phase2_at = -1;
    for (int f = 1; f <= kAppear + 5 && phase2_at < 0; ++f) {
        frame();
        if (eq(m->phase, 2)) phase2_at = f;
    }
    EXPECT_EQ(mimics(), 0);
    ASSERT_GE(phase2_at, kAppear - 2);
    EXPECT_LE(phase2_at, kAppear + 1);
    EXPECT_NEAR(m->phase_timer, phase2_at - parent_Jefe::kSpawnFreeze, 2) << "the timer is not reset";
    const struct {
        double phase;
        int sprite;
    } cycle[] = {
        {3, spr::sprMasterMimicAttack}, {2, spr::sprMasterMimicIdle}, {3, spr::sprMasterMimicAttack}};
    frames(int(m->phase_timer_max - m->phase_timer));
    EXPECT_TRUE(eq(m->phase, 2)) << "the first idle phase ends on what is left of the first timer";
    for (const auto& c : cycle) {
        frame();
        EXPECT_TRUE(eq(m->phase, c.phase));
        EXPECT_EQ(m->sprite_index, c.sprite);
        frames(300);
        EXPECT_TRUE(eq(m->phase, c.phase)) << "301 counted frames a phase";
    }
}

// The hop from a rock drop: above half health it rises 17.5 px, is out of reach while more than 2 px up, and
// lands on the eighth frame with the thud; at half health the same hop takes 80 frames.
TEST_F(MasterMimic, TheHopByHealth) {
    const struct {
        const char* name;
        double health;  // of Max_HP
        double peak;
        int lands;  // frames after the drop
    } cases[] = {{"full health", 1, 17.5, 8}, {"just above half", 0.51, 17.5, 8}, {"half", 0.5, 195, 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* m = still_chest();
        m->HP = m->Max_HP * c.health;
        m->drop_rock();
        EXPECT_EQ(m->yspeed, objJefeMasterMimic::kHopSpeed);
        double peak = 0;
        int landed = -1;
        for (int f = 1; f <= c.lands + 2 && landed < 0; ++f) {
            eng::audio_stop_sound(snd::sprSpikeBlockHit);
            frame();
            peak = std::max(peak, m->Altura);
            EXPECT_DOUBLE_EQ(m->Altura, -m->Y);
            if (eq(m->Y, 0) && eq(m->yspeed, 0)) {
                landed = f;
                EXPECT_TRUE(eng::audio_is_playing(snd::sprSpikeBlockHit));
            } else {
                EXPECT_FALSE(eng::audio_is_playing(snd::sprSpikeBlockHit));
            }
        }
        EXPECT_EQ(landed, c.lands);
        EXPECT_NEAR(peak, c.peak, 1e-9);
        EXPECT_EQ(m->yspeed, 0);
        clear(obj::parent_Jefe);
        clear(obj::objFallingRock);
    }
}

// While more than 2 px up the chest takes no shot and its touch does no harm; on the ground both land.
TEST_F(MasterMimic, OutOfReachInTheAir) {
    auto* m = still_chest();
    m->HP = m->Max_HP / 2;  // the long, slow hop
    const double hp = m->HP;
    const auto fire_from_left = [&](int n) {
        for (int f = 0; f < n; ++f) {
            eng::RawInput in;
            in.key_down[eng::vk::right] = true;
            eng::input().begin_frame(in);
            w->frame();
            w->settle();
            player->x = player->xprevious = m->x - 40;
            player->y = player->yprevious = m->y;
        }
    };
    safe_player(m->x - 40, m->y);
    m->yspeed = objJefeMasterMimic::kHopSpeed;
    fire_from_left(50);
    EXPECT_GT(m->Altura, 2);
    EXPECT_EQ(m->HP, hp) << "the shots pass under it";
    player->alarm[obj_Jugador::kAlarmInvulnerable] = -1;
    const double player_hp = player->HP;
    player->x = player->xprevious = m->x;
    player->y = player->yprevious = m->y;
    frames(5);
    EXPECT_GT(m->Altura, 2);
    EXPECT_EQ(player->HP, player_hp) << "its touch in the air is harmless";
    ASSERT_TRUE(frames_until([&] { return eq(m->Y, 0); }, 60));
    frames(3);
    EXPECT_LT(player->HP, player_hp) << "on the ground it bites";
    safe_player(m->x - 40, m->y);
    fire_from_left(60);
    EXPECT_LT(m->HP, hp);
}

// At or below half health the idle phase's drops keep the chest climbing until its body has left the view;
// it comes down during the attack phase.
TEST_F(MasterMimic, BelowHalfHealthItClimbsOutOfViewAndFallsBackToAttack) {
    auto* m = still_chest();
    m->image_speed = 0.2;
    m->HP = m->Max_HP / 2;
    m->phase = 2;
    m->phase_timer = 0;
    frames(301);
    EXPECT_LT(m->Y, -(eng::view().h + 60)) << "its body is far above the view";
    frame();
    ASSERT_TRUE(eq(m->phase, 3));
    EXPECT_TRUE(frames_until([&] { return eq(m->Y, 0); }, 300)) << "it lands within the attack phase";
    EXPECT_TRUE(eq(m->phase, 3));
}

// Rock spots: the multiple of 24 nearest to each drawn coordinate (a halfway value goes up); every drop puts
// a coin-looking rock on the arena's grid 200 to 300 px above its spot, and the idle phase drops one every 20
// frames, with one pending drop still falling after the idle phase ends.
TEST_F(MasterMimic, CoinRocksFallOnTheArenaGridEveryTwentyIdleFrames) {
    const struct {
        double v, spot;
    } grid[] = {{165, 168}, {450, 456}, {90, 96}, {230, 240}, {179, 168}, {180, 192}, {204, 216}, {203, 192}};
    for (const auto& g : grid) EXPECT_EQ(master_mimic_grid(g.v), g.spot) << g.v;

    auto* m = still_chest();
    for (int k = 0; k < 200; ++k) m->drop_rock();
    eng::with<objFallingRock>([](objFallingRock& r) {
        EXPECT_EQ(std::fmod(r.x, 24), 0);
        EXPECT_EQ(std::fmod(r.y, 24), 0);
        EXPECT_GE(r.x, 168);
        EXPECT_LE(r.x, 456);
        EXPECT_GE(r.y, 96);
        EXPECT_LE(r.y, 240);
        EXPECT_GT(r.y - r.y2, 200);
        EXPECT_LE(r.y - r.y2, 300);
        EXPECT_EQ(r.sprite_index, spr::spr_Item_Moneda);
    });
    clear(obj::objFallingRock);

    m->phase = 2;
    m->phase_timer = 0;
    frame();  // arms the rock timer
    int drops = 0;
    for (int f = 0; f < 100; ++f) {
        const int before = eng::instance_number(obj::objFallingRock);
        frame();
        drops += eng::instance_number(obj::objFallingRock) - before;
    }
    EXPECT_EQ(drops, 5);
    // The phase ends with a drop pending: it still falls, and no other after it.
    clear(obj::objFallingRock);
    m->phase_timer = m->phase_timer_max;
    m->alarm[objJefeMasterMimic::kAlarmRock] = 10;
    frame();
    ASSERT_TRUE(eq(m->phase, 3));
    frames(60);
    EXPECT_EQ(eng::instance_number(obj::objFallingRock), 1);
}

// Each end of the idle animation calls an awake Mimic at the chest (its first leap after 50 frames) while
// fewer than 10 Mimics exist; other animations' ends call none. In the idle phase one comes every cycle.
TEST_F(MasterMimic, MimicsComeAwakeUnderTheCap) {
    auto* m = still_chest();
    const struct {
        const char* name;
        int sprite, before, after;
    } cases[] = {{"none yet", spr::sprMasterMimicIdle, 0, 1},
                 {"nine", spr::sprMasterMimicIdle, 9, 10},
                 {"ten", spr::sprMasterMimicIdle, 10, 10},
                 {"the attack's end", spr::sprMasterMimicAttack, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clear(obj::obj_Mimic);
        for (int k = 0; k < c.before; ++k) spawn(100 + 20 * k, 300, obj_Mimic::kMimicId);
        m->sprite_index = c.sprite;
        m->animationEnd();
        EXPECT_EQ(mimics(), c.after);
        if (c.after > c.before) {
            auto* fresh = dynamic_cast<obj_Mimic*>(eng::world().list(obj::obj_Mimic).back());
            ASSERT_NE(fresh, nullptr);
            EXPECT_EQ(fresh->x, m->x);
            EXPECT_EQ(fresh->y, m->y);
            EXPECT_TRUE(eq(fresh->Fase, 1));
            EXPECT_EQ(fresh->alarm[EnemyJumper::kAlarmJump], objJefeMasterMimic::kMimicFirstLeap);
        }
    }
    clear(obj::obj_Mimic);
    m->image_speed = 0.2;
    m->phase = 2;
    m->phase_timer = 0;
    frames(2 * kIdleCycle + 2);
    EXPECT_EQ(mimics(), 2);
}

// The lunge: 1.5 px a frame on frames 1, 2, 4 and 5 of the attack animation, 1 on the others, x then y each
// where the mask is free; the bomb thud on frames 1 and 4 only on the ground.
TEST_F(MasterMimic, LungesSpeedUpByFrameAndThudOnTheGround) {
    auto* m = still_chest();
    m->phase = 3;
    m->phase_timer = 0;
    safe_player(520, 180);
    const struct {
        int frame;
        double speed;
        bool thud;
    } cases[] = {{0, 1, false}, {1, 1.5, true}, {2, 1.5, false},
                 {3, 1, false}, {4, 1.5, true}, {5, 1.5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        m->x = m->xprevious = 320;
        m->image_index = c.frame;
        eng::audio_stop_sound(snd::sndBombDrop);
        frame();
        EXPECT_EQ(m->sprite_index, spr::sprMasterMimicAttack);
        EXPECT_NEAR(m->x - 320, c.speed, 1e-9);
        EXPECT_EQ(eng::audio_is_playing(snd::sndBombDrop), c.thud);
    }
    // In the air: no thud.
    m->Y = -20;
    m->yspeed = -5;
    m->image_index = 1;
    eng::audio_stop_sound(snd::sndBombDrop);
    frame();
    EXPECT_FALSE(eng::audio_is_playing(snd::sndBombDrop));
    // A wall on its way along x: only the y part moves it.
    m->Y = m->yspeed = 0;
    m->x = m->xprevious = 320;
    m->y = m->yprevious = 180;
    safe_player(520, 380);
    eng::Instance* b = eng::instance_create(336, 144, obj::obj_Block);
    b->sprite_index = 19104;
    m->image_index = 0;
    frame();
    EXPECT_EQ(m->x, 320);
    EXPECT_GT(m->y, 180);
}

// The drawing: the body raised by the hop height, the shadow left on the ground.
TEST_F(MasterMimic, TheBodyRisesWhileTheShadowStays) {
    register_boss_sprites();
    register_loot_sprites();  // the shadow
    // A light floor, on which the shadow shows.
    eng::RoomDef arena = *w->room_def(rm::room_Jefe_Murkmaw);
    arena.background_colour = 0xC0C0C0;
    w->add_room(arena);
    go(rm::room_Jefe_Murkmaw);
    safe_player(100, 300);
    eng::gfx::install(*w);
    eng::gfx::set_raster(true);
    w->view = eng::View{160, 90, 320, 180, true};  // one picture pixel to a room pixel
    frames(1);
    const eng::Image floor_only = eng::gfx::world_picture();
    auto* m = still_chest();
    m->image_index = 0;
    // Picture pixels to a room pixel (the world surface may have been made larger by an earlier game).
    const auto scale = [] { return eng::gfx::world_picture().w / 320; };
    // The rows of the picture the chest's drawing covers.
    const auto covered = [&](int& top, int& bottom) {
        const eng::Image& img = eng::gfx::world_picture();
        const int cx = int((m->x - eng::view().x) * scale());
        top = 1000;
        bottom = -1;
        for (int y = 0; y < img.h; ++y)
            for (int x = cx - 30 * scale(); x < cx + 30 * scale(); ++x)
                if (img.get(x, y) != floor_only.get(x, y)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
    };
    frames(1);
    int top0, bottom0;
    covered(top0, bottom0);
    ASSERT_LT(top0, bottom0);
    m->Y = -30;
    m->yspeed = 0;
    m->yacc = 0;
    m->HP = m->Max_HP / 2;  // no gravity beyond yacc
    frames(1);
    int top1, bottom1;
    covered(top1, bottom1);
    eng::gfx::set_raster(false);
    EXPECT_NEAR(top1, top0 - 30 * scale(), scale());
    EXPECT_EQ(bottom1, bottom0) << "the shadow stays on the ground";
}

// Its death: the floor's boss beaten, the portal (not in the boss rush), "BRU" "B" with the notice only when
// "A" was in and "B" was not, character 13, mark 5, every other enemy gone, bosses included.
TEST_F(MasterMimic, ItsDeathWritesTheSecondHalfAndOpensThePortal) {
    const struct {
        const char* name;
        int room;
        const char* save;
        bool portal;
        int notices;
    } cases[] = {
        {"first win", rm::room_Jefe_Murkmaw, "", true, 0},
        {"the crawler beaten before", rm::room_Jefe_Murkmaw, "[BRU]\nA=\"1\"\n", true, 1},
        {"both halves written already", rm::room_Jefe_Murkmaw, "[BRU]\nA=\"1\"\nB=\"1\"\n", true, 0},
        {"in the boss rush", rm::room_BossRush, "[BRU]\nA=\"1\"\n", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_save(c.save);
        go(c.room);
        clear(obj::objUnlock);
        floor().Dungeon_Boss = kMaster;
        safe_player(100, 300);
        auto* m = still_chest();
        enemy_create(200, 200, 1);
        spawn(420, 220, obj_Mimic::kMimicId);
        floor().Dungeon_Boss = 0;
        spawn_boss(400, 150, 0);
        floor().Dungeon_Boss = kMaster;
        ASSERT_EQ(bosses().size(), 2u);
        m->HP = 0;
        frame();
        EXPECT_TRUE(bosses().empty());
        EXPECT_EQ(eng::instance_number(obj::parent_Enemigo), 0);
        if (c.room != rm::room_BossRush) {
            EXPECT_EQ(floor().Dungeon_Boss, -1);
        }
        EXPECT_EQ(eng::instance_number(obj::objPortalTeleport), c.portal ? 1 : 0);
        EXPECT_EQ(eng::instance_number(obj::objUnlock), c.notices);
        EXPECT_EQ(saved_boss_rush("B"), 1);
        EXPECT_EQ(saved_mark(0, MARK_MIMIC), 1);
        EXPECT_EQ(saved_mark(13, MARK_UNLOCKED), 1);
        if (c.portal) {
            eng::Instance* portal = eng::instance_find(obj::objPortalTeleport, 0);
            EXPECT_EQ(portal->x, eng::room_width() / 2 - 12);
            EXPECT_EQ(portal->y, eng::room_height() / 2 - 12);
        }
        clear(obj::objPortalTeleport);
    }
}

}  // namespace
