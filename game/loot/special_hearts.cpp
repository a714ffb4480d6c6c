/*
 * Holds the table of special-heart kinds and the rule that stacks one more heart on a player.
 * special_heart_add() first makes both arrays reach the top slot, then decides by that slot's fill
 * and by the room left. HP_Extra and HP_Extra_Q are both indexed by HP_Extra_S, so the three have
 * to change together.
 */
#include "loot/special_hearts.hpp"

#include "assets.hpp"
#include "engine/core/types.hpp"
#include "engine/gfx/colour.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {
constexpr HeartKindInfo kKinds[] = {
    {HeartKind::Shield, 7503, eng::c_maroon, snd::sndShieldHeart, spr::spr_UI_ShieldHeart,
     spr::sprShieldHeart},
    {HeartKind::Time, 7504, eng::c_grey, snd::sndTimeHeart, spr::spr_UI_TimeHeart, spr::sprTimeHeart},
    {HeartKind::Skull, 7505, eng::c_silver, snd::sndSkullHeart, spr::spr_UI_SkullHeart, spr::sprSkullHeart},
    {HeartKind::Gold, 7506, eng::c_yellow, snd::sndGoldHeart, spr::spr_UI_GoldHeart, spr::sprGoldHeart},
    {HeartKind::Battery, 7507, eng::c_orange, snd::sndBatteryHeart, spr::spr_UI_BatteryHeart,
     spr::sprBatteryHeart},
};

// Slot s of both arrays, grown with empty slots when the stack reaches past them.
void reach(obj_Jugador& st, size_t s) {
    if (st.HP_Extra.size() <= s) st.HP_Extra.resize(s + 1, HeartKind::None);
    if (st.HP_Extra_Q.size() <= s) st.HP_Extra_Q.resize(s + 1, 0);
}
}  // namespace

const HeartKindInfo* heart_kind_info(double kind) {
    for (const HeartKindInfo& k : kKinds)
        if (eng::eq(k.kind, kind)) return &k;
    return nullptr;
}

bool special_heart_add(obj_Jugador& st, double hp_max, double kind) {
    if (st.HP_Extra_S < 0) st.HP_Extra_S = 0;
    size_t top = size_t(st.HP_Extra_S);
    reach(st, top);
    const double fill = st.HP_Extra_Q[top];
    // With hp_max 20 and HP_Extra_S 5 the sum is 10 + 5 + 1 = 16, which still fits; at 6 it is 17
    // and no slot is opened.
    if (hp_max / 2 + st.HP_Extra_S + 1 <= kMaxHearts) {
        if (eng::eq(fill, 1)) {
            // One heart is two halves: the first completes the half top, the second starts a new top.
            st.HP_Extra_Q[top] = 2;
            st.HP_Extra_S += 1;
            reach(st, top + 1);
            st.HP_Extra[top + 1] = kind;
            st.HP_Extra_Q[top + 1] = 1;
        } else if (eng::eq(fill, 2)) {
            st.HP_Extra_S += 1;
            reach(st, top + 1);
            st.HP_Extra[top + 1] = kind;
            st.HP_Extra_Q[top + 1] = 2;
        } else {
            st.HP_Extra[top] = kind;
            st.HP_Extra_Q[top] = 2;
        }
        return true;
    }
    // Without room, a half top slot is filled to 2 and keeps its kind; the new heart's other half
    // is lost.
    if (eng::eq(fill, 1)) {
        st.HP_Extra_Q[top] = 2;
        return true;
    }
    return false;
}

}  // namespace game
