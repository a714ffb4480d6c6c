/*
 * Answers questions about enemy kinds from one static table that is filled on first use and only
 * read afterwards. A request goes through find_row, which turns an id into a row or null, and then
 * through the switch of get_enemy, which hands out a constant, a sprite looked up by id, or a
 * value worked out during the call. Hit points and damage depend on the difficulty, the map type,
 * the room and the arcade round, so a later call can give another number. A caller that needs a
 * stable value has to keep the answer.
 */
#include "enemies/enemy_catalogue.hpp"

#include <cmath>
#include <string>

#include "assets.hpp"
#include "core/globals.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/map_catalogue.hpp"
#include "enemies/enemy_sprites.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "objects.hpp"
#include "rooms_index.hpp"

namespace game {

namespace {

// How a kind's death sound is chosen.
enum class DeathSound { Common, Bones3, Pots2, Shrieks3, Hurt3 };

// One kind: the fields that differ from the defaults. Looks come from enemy_spr by id.
struct EnemyRow {
    // The first five members are filled by position in row(), so their order must match its
    // parameters; a member put between them would shift the values after it.
    int ai;
    // Base values only: scaled_hp and scaled_damage turn them into what callers get, so a damage
    // of 0 here still comes out as at least 1.
    double hp, damage;
    // Several ids may share a number, as 30, 50 and 51 share 45; their kills then go to the same
    // pet.
    int pet;
    int blood;
    // From here on the members have defaults, and a row in table() names just those it changes.
    double speed = 0.2;
    double friction = 0.25;
    int charger = 0;
    int summoner = -1;
    double summon_time = -1;
    double teleport = -1, shoot = -1;
    int action_colour = eng::c_white;
    // Kinds that are not action slimes get this 180 too; a row that wants -1 has to set it, as ids
    // 39 and 44 do.
    double action_time = 180;
    int immune = 0;
    DeathSound sound = DeathSound::Common;
};

EnemyRow row(int ai, double hp, double dmg, int pet, int blood) {
    return EnemyRow{ai, hp, dmg, pet, blood};
}

const EnemyRow* table() {
    // Static storage keeps the pointers that find_row hands out valid for the rest of the program.
    static EnemyRow rows[kEnemyKinds];
    static bool made = false;
    if (made) return rows;
    made = true;
    const int red = eng::make_colour_rgb(172, 50, 50), green = eng::make_colour_rgb(106, 190, 48),
              pale = eng::make_colour_rgb(113, 177, 225), grey = eng::make_colour_rgb(120, 120, 120);
    auto& t = rows;
    using namespace obj;
    // In these lines the comma runs the whole-row assignment first and the override second. The
    // other way round, the row would overwrite the override with the default.
    t[0] = row(obj_Skeleton, 6, 1, 1, red), t[0].sound = DeathSound::Bones3;
    t[1] = row(obj_Slime, 10, 1, 0, green), t[1].charger = 1;
    t[2] = row(obj_Bat, 4, 1, 7, red);
    t[3] = row(obj_StompSlime, 8, 1, 2, pale);
    t[4] = row(obj_Slime, 10, 1, 0, pale), t[4].charger = 1;
    // Kind 5 calls kind 6, and kind 7 calls kind 8. The called kinds have no summoner of their
    // own, so the calls do not chain.
    t[5] = row(obj_Bat, 8, 1, 8, eng::make_colour_rgb(251, 242, 54)), t[5].summoner = 6,
    t[5].summon_time = 150, t[5].friction = 0.2;
    t[6] = row(obj_Bat, 2, 1, 9, eng::make_colour_rgb(251, 242, 54)), t[6].friction = 0.2;
    t[7] = row(obj_Slime, 8, 1, -1, pale), t[7].summoner = 8, t[7].summon_time = 120, t[7].friction = 0.05;
    t[8] = row(obj_Slime, 1, 1, -1, pale), t[8].friction = 0.05;
    t[9] = row(obj_MageSkeleton, 8, 1, 4, red), t[9].teleport = 400, t[9].shoot = 250;
    t[10] = row(obj_Snake, 12, 0, 10, red);
    t[11] = row(obj_Conejo, 8, 1, 11, red);
    t[12] = row(obj_Skeleton, 12, 1, 6, green), t[12].friction = 0.4;
    t[13] = row(obj_Skeleton, 4, 1, 12, red);
    t[14] = row(obj_Shadow_Spawn, 10, 0, 13, eng::make_colour_rgb(20, 20, 20));
    t[15] = row(obj_Mimic, 28, 1, 14, eng::make_colour_rgb(200, 50, 200));
    t[16] = row(obj_Mitosis, 10, 0, 15, eng::make_colour_rgb(20, 20, 200)), t[16].friction = 0.5;
    t[17] = row(obj_Mitosis, 5, 0, 16, eng::make_colour_rgb(20, 20, 200)), t[17].friction = 0.6;
    t[18] = row(obj_Skeleton, 6, 1, 3, red);
    t[19] = row(obj_Tomahawk, 10, 1, 17, green), t[19].charger = 1;
    t[20] = row(obj_Skeleton, 6, 1, 3, red);
    t[21] = row(obj_Slime, 20, 1, 18, grey), t[21].charger = 1;
    t[22] = row(obj_Hardmahawk, 14, 1, 19, grey), t[22].charger = 1;
    t[23] = row(obj_Summoner, 8, 1, 20, red), t[23].teleport = 400, t[23].shoot = 250,
    t[23].sound = DeathSound::Shrieks3;
    t[24] = row(obj_MageSkeleton, 5, 1, 5, red), t[24].teleport = 400, t[24].shoot = 250;
    t[25] = row(obj_ChainSlime, 16, 1, 21, grey), t[25].charger = 1;
    t[26] = row(obj_ChallengeSlime, 1, 1, 22, red);
    t[27] = row(obj_Skeleton, 16, 1, 41, red);
    t[28] = row(obj_Skeleton, 6, 1, 42, red), t[28].sound = DeathSound::Pots2;
    t[29] = row(obj_Skeleton, 10, 1, 43, green), t[29].friction = 0.4;
    t[30] = row(obj_Skeleton, 1, 1, 45, eng::make_colour_rgb(160, 81, 12));
    // Ids 31 to 33 go through the same scaling as the rest, so even the lowest factor of 0.5
    // leaves them about 500000 hit points.
    t[31] = row(obj_Skeleton, 999999, 1, 1, red);
    t[32] = row(obj_Skeleton, 999999, 1, 1, red);
    t[33] = row(obj_Skeleton, 999999, 1, 1, red);
    t[34] = row(obj_StompSlime, 8, 1, 55, pale);
    t[35] = row(obj_Skeleton, 16, 1, 56, eng::make_colour_rgb(82, 75, 36)), t[35].sound = DeathSound::Bones3;
    t[36] = row(obj_Snake, 20, 0, 57, red);
    t[37] = row(obj_Slime, 30, 1, 58, grey), t[37].charger = 1;
    t[38] = row(obj_ActionSlime, 10, 1, 59, eng::make_colour_rgb(190, 80, 80)),
    t[38].action_colour = eng::c_yellow;
    t[39] = row(obj_ActionSlime, 20, 1, 60, eng::make_colour_rgb(200, 200, 255)), t[39].action_time = -1;
    t[40] = row(obj_ActionSlime, 12, 1, 61, eng::make_colour_rgb(180, 50, 50)),
    t[40].action_colour = eng::c_orange, t[40].action_time = 120;
    t[41] = row(obj_ActionSlime, 10, 1, 62, eng::make_colour_rgb(80, 80, 190)),
    t[41].action_colour = eng::c_aqua;
    t[42] = row(obj_ActionSlime, 14, 1, 63, eng::make_colour_rgb(190, 80, 190)),
    t[42].action_colour = eng::c_purple;
    t[43] = row(obj_Slime, 24, 1, 64, eng::make_colour_rgb(180, 180, 20)), t[43].charger = 1;
    t[44] = row(obj_ActionSlime, 14, 1, 65, eng::make_colour_rgb(80, 80, 190)), t[44].speed = 0.4,
    t[44].action_time = -1, t[44].immune = 1;
    t[45] = row(obj_ActionSlime, 14, 1, 66, eng::make_colour_rgb(80, 80, 80)), t[45].action_time = -1;
    t[46] = row(obj_ActionSlime, 16, 1, 67, eng::make_colour_rgb(80, 120, 120)),
    t[46].action_colour = eng::c_orange, t[46].action_time = 200;
    t[47] = row(obj_ActionSlime, 14, 1, 68, eng::make_colour_rgb(80, 200, 80)), t[47].action_time = -1;
    t[48] = row(obj_ActionSlime, 14, 1, 69, eng::make_colour_rgb(80, 200, 80)),
    t[48].action_colour = eng::c_lime;
    t[49] = row(obj_Summoner, 12, 1, 70, red), t[49].teleport = 400, t[49].shoot = 250,
    t[49].sound = DeathSound::Shrieks3;
    t[50] = row(obj_Skeleton, 1, 1, 45, eng::make_colour_rgb(81, 160, 12));
    t[51] = row(obj_Skeleton, 1, 1, 45, eng::make_colour_rgb(180, 101, 32));
    t[52] = row(obj_ActionSlime, 8, 1, 71, eng::make_colour_rgb(200, 200, 200));
    t[53] = row(obj_ActionSlime, 14, 1, 72, eng::make_colour_rgb(230, 230, 230)), t[53].action_time = -1;
    t[54] = row(obj_ActionSlime, 14, 1, 73, eng::make_colour_rgb(215, 123, 181)), t[54].action_time = -1;
    t[55] = row(obj_Bouncer, 14, 1, 74, eng::make_colour_rgb(230, 230, 230)), t[55].action_time = -1;
    t[56] = row(obj_Bouncer, 14, 1, 75, eng::make_colour_rgb(40, 40, 40)), t[56].action_time = -1;
    t[57] = row(obj_MageSkeleton, 8, 2, 82, red), t[57].teleport = 400, t[57].shoot = 150;
    t[58] = row(obj_FloatingSkull, 4, 1, 83, eng::make_colour_rgb(50, 50, 150));
    t[59] = row(obj_FloatingSkull, 4, 1, 84, eng::make_colour_rgb(150, 50, 50));
    // The first teleport comes after 40000 frames, a hundred times later than for the other
    // casters, while the cast is as quick as that of kind 57.
    t[60] = row(obj_MageSkeleton, 8, 2, 85, eng::make_colour_rgb(50, 50, 200)), t[60].teleport = 40000,
    t[60].shoot = 150;
    // Four ids share these statistics and can differ only in what is looked up by id, such as
    // their sprites. The comma also keeps both assignments inside the loop, which has no braces.
    for (int id = 61; id <= 64; ++id)
        t[id] = row(obj_Skeleton, 6, 1, 86, eng::make_colour_rgb(200, 200, 70)), t[id].speed = 0.5;
    // The default speed of this row is never handed out, because get_enemy draws one for id 65
    // instead.
    t[65] = row(obj_EnemyPlayer, 20, 1, -1, eng::make_colour_rgb(200, 50, 50)),
    t[65].sound = DeathSound::Hurt3;
    t[66] = row(obj_ActionSlime, 10, 1, 87, eng::make_colour_rgb(80, 80, 80)), t[66].action_colour = 255;
    t[67] = row(obj_ActionSlime, 50, 1, 88, eng::make_colour_rgb(80, 80, 255)), t[67].speed = 0.4,
    t[67].action_colour = eng::c_orange;
    t[68] = row(obj_Slime, 16, 1, 89, eng::make_colour_rgb(90, 90, 90)), t[68].charger = 1;
    t[69] = row(obj_Skeleton, 4, 1, 90, eng::make_colour_rgb(20, 60, 60)), t[69].speed = 0.6;
    t[70] = row(obj_Skeleton, 10, 1, 91, eng::make_colour_rgb(10, 10, 10));
    t[71] = row(obj_Bat, 10, 1, 92, red), t[71].speed = 0.1;
    t[72] = row(obj_Conejo, 12, 1, 93, red);
    t[73] = row(obj_StompSlime, 8, 1, 94, pale);
    return rows;
}

const EnemyRow* find_row(double id) {
    // The negated range test also refuses a NaN, which fails both comparisons. The second test
    // refuses fractions: 12.5 lies inside the range but names no kind.
    if (!(id >= 0 && id < kEnemyKinds) || !eng::eq(id, std::round(id))) return nullptr;
    return &table()[int(std::round(id))];
}

double death_sound(DeathSound s) {
    // Kinds with several sounds draw one at each call, so two calls for one death can name
    // different sounds.
    switch (s) {
        case DeathSound::Common:
            return snd::sndEnemyDie;
        case DeathSound::Bones3:
            return eng::choose({snd::sndSkeletonDie1, snd::sndSkeletonDie2, snd::sndSkeletonDie3});
        case DeathSound::Pots2:
            return eng::choose({snd::snd_Vasija_01, snd::snd_Vasija_02});
        case DeathSound::Shrieks3:
            return eng::choose({snd::snd_Grito_04, snd::snd_Grito_05, snd::snd_Grito_06});
        case DeathSound::Hurt3:
            return eng::choose({snd::snd_Grito_01, snd::snd_Grito_02, snd::snd_Grito_03});
    }
    // Reached only by a value that is none of the enumerators.
    return snd::sndEnemyDie;
}

double companions() {
    return double(eng::instance_number(obj::obj_LocalPlayer));
}

double arcade_round() {
    control_Dungeon* d = dungeon();
    // Round 0 stands in when there is no dungeon, which keeps both arcade factors at their minimum
    // of 1.
    return d ? d->Ronda : 0;
}

double scaled_hp(double base) {
    double ratio = enemy_difficulty_ratio();
    // Half the level, but at least 0.5: level 1 or less halves the hit points, level 2 leaves them
    // and level 6 triples them.
    double level = eng::max(0.5, enemy_level() / 2);
    if (eng::room() == rm::room_Arcade) {
        // In the arena the companions double the hit points once, however many there are.
        double players = companions() > 0 ? 2 : 1;
        // The round starts to count above 22: round 22 gives (22 - 20) / 2 = 1, round 23 gives 1.5
        // and round 30 gives 5. A base of 10 with one player on Normal at level 2 is thus 50 in
        // round 30.
        return base * players * eng::max(1, (arcade_round() - 20) / 2) * ratio * level;
    }
    // Each companion adds twice the base: 10 hit points on Normal at level 2 stay 10 alone, become
    // 30 with one companion and 50 with two.
    return base * (1 + 2 * companions()) * ratio * level;
}

double scaled_damage(double base) {
    // Base times level is held between 1 and 2, then multiplied by the difficulty and rounded up.
    // Base 1 at level 1.5 gives 2 on Normal; on Insane 1.5 * 5 = 7.5 becomes 8.
    double d =
        std::ceil(eng::max(1, eng::min(2, eng::max(1, base * enemy_level())) * enemy_difficulty_ratio()));
    // This comes after the rounding and is whole itself, so the damage stays whole. The factor is
    // 1 up to round 13, 2 from round 14 and 3 from round 21.
    if (eng::room() == rm::room_Arcade) d *= eng::max(1, std::floor(arcade_round() / 7));
    return d;
}

}  // namespace

double enemy_difficulty_ratio() {
    const std::string& d = global.Modo_Dificultad;
    if (d == "Hard") return 2;
    if (d == "Insane") return 5;
    // Any text other than the two above, spelled exactly so, counts as Normal.
    return 1;
}

double enemy_level() {
    return get_map(global.Mapa_Tipo, MAP_NIVEL_ENEMIGOS).num();
}

bool enemy_kind_known(double id) {
    return find_row(id) != nullptr;
}

double get_enemy(double id, int field) {
    // Fields whose default holds for every id, the ones outside the table included.
    if (field == ENEMY_COUNT) return 12;
    const EnemyRow* r = find_row(id);
    if (!r) return -1;  // no pet, no summon, nothing to create
    int k = int(std::round(id));
    switch (field) {
        case ENEMY_AI:
            return r->ai;
        case ENEMY_HP:
            return scaled_hp(r->hp);
        case ENEMY_SPEED:
            // Kind 65 gets a new speed between 0.5 and 0.7 at each call.
            return k == 65 ? 0.5 + eng::random(0.2) : r->speed;
        case ENEMY_DAMAGE:
            return scaled_damage(r->damage);
        case ENEMY_SPRITE_UP:
            return enemy_spr::walk(k, enemy_spr::Up);
        case ENEMY_SPRITE_DOWN:
            return enemy_spr::walk(k, enemy_spr::Down);
        case ENEMY_SPRITE_LEFT:
            return enemy_spr::walk(k, enemy_spr::Left);
        case ENEMY_SPRITE_RIGHT:
            return enemy_spr::walk(k, enemy_spr::Right);
        case ENEMY_SPRITE:
            return enemy_spr::body(k);
        case ENEMY_SPRITE_DIE:
            return spr::sprEnemyDie;
        case ENEMY_SPRITE_LEFTOVER:
            return spr::sprEnemyLeftover;
        case ENEMY_BLOOD_COLOUR:
            return r->blood;
        case ENEMY_SPRITE_GUTS:
            return spr::sprEnemyGuts;
        case ENEMY_SUMMONER:
            return r->summoner;
        case ENEMY_SUMMON_TIME:
            return r->summon_time;
        case ENEMY_FRICTION:
            return r->friction;
        case ENEMY_CHARGER:
            return r->charger;
        case ENEMY_DEATH_SOUND:
            return death_sound(r->sound);
        case ENEMY_TELEPORT:
            return r->teleport;
        case ENEMY_SHOOT:
            return r->shoot;
        case ENEMY_PET:
            return r->pet;
        case ENEMY_TARGET_PLAYER:
            return 0;
        case ENEMY_ACTION_COLOR:
            return r->action_colour;
        case ENEMY_ACTION_TIME:
            return r->action_time;
        case ENEMY_IMMUNE:
            return r->immune;
        default:
            return -1;
    }
}

double get_enemy(std::string_view id, int field) {
    double v = 0;
    // A failed parse may have touched v, so it is set to -1 here, which find_row refuses.
    // ENEMY_COUNT still answers 12 for such a text.
    if (!eng::parse_real(id, v)) v = -1;
    return get_enemy(v, field);
}

}  // namespace game
