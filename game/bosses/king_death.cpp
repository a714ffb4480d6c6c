// The deaths of the three king types (the tower king, the Final and the Dark king): after the boss death,
// the Dark king's unlock, the boss skeleton's death effects with the victory count right after the shake,
// then by mode and floor type the sweep of every other enemy, the progress marks and unlocks, the
// achievements, the crown or the moustache, the completion flag or the endless win, and the fight music
// stopped. In any other mode (the boss rush, the arcade) only the boss death counts.
#include <string>

#include "assets.hpp"
#include "bosses/murkmaw_king.hpp"
#include "core/globals.hpp"
#include "core/notices.hpp"
#include "core/save_file.hpp"
#include "core/steam.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "frontend/challenge_catalogue.hpp"
#include "frontend/fx_Game_End.hpp"
#include "frontend/progression.hpp"
#include "loot/objMurkmawCrown.hpp"
#include "loot/objMurkmawMoustache.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {

constexpr double kTowerTop = 6, kBasementParty = 11, kPortal = 12, kDarkFloor = 13;
constexpr double kFirstUnlock = 1, kSilentUnlock = 11, kBasementUnlock = 4, kDarkUnlock = 9;
constexpr double kBasementCharacter = 2;

// Every other enemy (bosses included) whose health is not 0 falls with its own death, twice over: the
// second pass takes what the deaths of the first released.
void sweep(const eng::Instance& self) {
    for (int pass = 0; pass < 2; ++pass)
        for (eng::Instance* i : eng::world().list(obj::parent_Enemigo)) {
            auto* e = dynamic_cast<parent_Enemigo*>(i);
            if (!e || e == &self || !e->alive() || eng::eq(e->HP, 0)) continue;
            e->HP = 0;
            eng::instance_destroy(e);
        }
}

// The playing character's progress mark, in the file and in its cached copy.
void write_mark(double mark) {
    const double c = global.characterSelected;
    unlock_character_progression(mark, c);
    if (c >= 0 && c < kUnlockCacheEntries && eng::eq(c, double(int(c))))
        global.CharacterUnlocked[size_t(c)][size_t(mark)] = 1;
}

bool challenge_active() {
    return eng::eq(global.Modo_Challenge_Activo, 1);
}

template <class T>
void drop(double dx, double dy) {
    eng::instance_create<T>(eng::room_width() / 2 + dx, eng::room_height() / 2 + dy);
}

void endless_win() {
    const std::string difficulty = global.Modo_Dificultad;
    save_write_endless_level(difficulty, save_read_endless_level(difficulty) + 1);
    eng::instance_create<fx_Game_End>(0, 0);
    global.Murkmaw_Dead = 1;
    if (global.Modo_Sub_Juego == "Daily") daily_reward_claim();
}

}  // namespace

void MurkmawKing::death_after_shake() {
    if (progression_running_ && global.Modo_Juego == "Normal") save_write_trls(save_read_trls() + 1);
}

void MurkmawKing::death_progression() {
    const bool tower = object_index == obj::obj_Jefe_Murkmaw;
    const bool final_form = object_index == obj::obj_Jefe_MurkmawFinal;
    const bool dark = object_index == obj::obj_Jefe_DarkMurkmaw;
    if (dark && player()) unlock_character(kDarkUnlock);

    progression_running_ = true;
    skeleton_destroy(boss_splash_sprite(charger_traits(object_index).splash), false, false);
    progression_running_ = false;

    const double floor = global.Mapa_Tipo;
    obj_Jugador* p = player();
    if (p && global.Modo_Juego == "Normal") {
        if (tower && eng::eq(floor, kTowerTop)) {
            sweep(*this);
            write_mark(MARK_MURKMAW);
            if (eng::eq(check_character_unlocked(kFirstUnlock, MARK_UNLOCKED), 0))
                unlock_character(kFirstUnlock);
            if (eng::eq(check_character_unlocked(kSilentUnlock, MARK_UNLOCKED), 0) &&
                eng::eq(p->player_has_shot, 0))
                unlock_character(kSilentUnlock);
            steam_unlock("L_BASEMENT");
            if (!challenge_active()) {
                drop<objMurkmawCrown>(32, -24);
            } else if (eng::eq(get_challenge(global.Modo_Challenge, "basement").num(), 0)) {
                complete_challenge(global.Modo_Challenge);
                drop<objMurkmawCrown>(32, -24);
            }
        } else if (tower && eng::eq(floor, kBasementParty)) {
            game::flash(30, eng::make_colour_rgb(0, 255, 255));
            drop<objMurkmawMoustache>(32, -24);
            sweep(*this);
            write_mark(MARK_BASEMENT);
            if (eng::eq(global.characterSelected, kBasementCharacter) &&
                eng::eq(check_character_unlocked(kBasementUnlock, MARK_UNLOCKED), 0))
                unlock_character(kBasementUnlock);
            if (challenge_active()) complete_challenge(global.Modo_Challenge);
        } else if ((final_form && eng::eq(floor, kPortal)) || (dark && eng::eq(floor, kDarkFloor))) {
            if (final_form) steam_unlock("L_PORTALBEAT");
            global.GameCompleted = 1;
            drop<objMurkmawCrown>(-12, -12);
            sweep(*this);
            write_mark(MARK_PORTAL);
        }
    }
    if (player() && global.Modo_Juego == "Endless") {
        if (tower && eng::eq(floor, kBasementParty)) {
            drop<objMurkmawMoustache>(0, -24);
            sweep(*this);
        } else if ((final_form && eng::eq(floor, kPortal)) || (dark && eng::eq(floor, kDarkFloor))) {
            endless_win();
        }
    }

    eng::audio_play_sound(snd::snd_New_Floor_Start, 0, false);
    eng::audio_stop_sound(bgm::BGM_Murkmaw_Battle);
    eng::audio_stop_sound(bgm::BGM_BasementPartyBoss);
    if (final_form || dark) eng::audio_stop_sound(bgm::BGM_PortalBoss);
}

}  // namespace game
