/*
 * Carries out what a spent special heart does. The kind is looked up in a small table of banners
 * and sounds; one that is not there ends the call with no effect. Otherwise the switch acts on the
 * players, the enemies or the active item's charge, and the banner and sound follow.
 */
#include "player/special_heart_used.hpp"

#include "assets.hpp"
#include "core/create_if_known.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/net.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {

constexpr int kShieldTint = 128;

struct HeartLook {
    double kind;
    int banner;
    int sound;
};
constexpr HeartLook kLooks[] = {
    {obj::obj_ShieldHeart, spr::sprShieldHeart, snd::sndShieldHeart},
    {obj::obj_TimeHeart, spr::sprTimeHeart, snd::sndTimeHeart},
    {obj::obj_SkullHeart, spr::sprSkullHeart, snd::sndSkullHeart},
    {obj::obj_GoldHeart, spr::sprGoldHeart, snd::sndGoldHeart},
    {obj::obj_BatteryHeart, spr::sprBatteryHeart, snd::sndBatteryHeart},
};

void banner_and_sound(const HeartLook& l) {
    if (eng::Instance* b = create_if_known(0, 0, obj::fx_Sprite_Grow)) b->sprite_index = l.banner;
    eng::audio_play_sound(l.sound, 0, false);
}

}  // namespace

void special_heart_used(double kind) {
    const bool online = network_is_online(), host = network_is_host();
    // Only the host sends, so a guest running this same function cannot echo the message back.
    if (online && host) pack_send_multi("specialHeartUsed", {{"type", eng::string(kind)}});
    const HeartLook* look = nullptr;
    for (const HeartLook& l : kLooks)
        if (eng::eq(l.kind, kind)) look = &l;
    if (!look) return;
    switch (int(look->kind)) {
        case obj::obj_ShieldHeart:
            for (eng::Instance* pl : eng::world().list(obj::parent_Jugador)) {
                if (eng::Instance* b = create_effect(*pl, pl->x, pl->y, spr::sprFxShield, 0.5))
                    b->image_blend = kShieldTint;
                // Written outright, not added: a window with 760 frames left is cut to 180.
                pl->alarm[obj_Jugador::kAlarmInvulnerable] = 180;
            }
            break;
        case obj::obj_TimeHeart:
            for (parent_Enemigo* e : enemies()) e->alarm[parent_Enemigo::ENEMY_ALARM_FROZEN] = 200;
            break;
        case obj::obj_SkullHeart:
            for (parent_Enemigo* e : enemies()) {
                e->hurt(20, parent_Enemigo::HurtFlash::Restart, 4);
            }
            break;
        case obj::obj_GoldHeart:
            // Online, only the host drops coins, so they are not made twice. The roll is per
            // player: two players bring 6 to 10 in all.
            if (!online || host)
                for (eng::Instance* pl : eng::world().list(obj::parent_Jugador)) {
                    int n = int(eng::irandom_range(3, 5));
                    for (int k = 0; k < n; ++k) create_if_known(pl->x, pl->y, obj::obj_Moneda);
                }
            break;
        case obj::obj_BatteryHeart:
            // Capped at the maximum: 80 of 100 goes to 100, not 130.
            if (obj_Jugador* p = player()) p->Cargas = eng::min(p->Cargas + 50, p->Cargas_Max);
            break;
        default:
            break;
    }
    banner_and_sound(*look);
}

}  // namespace game
