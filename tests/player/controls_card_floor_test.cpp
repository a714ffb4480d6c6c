// The controls card of the tower's first room, in a whole run drawn headless: it lies at the floor's depth,
// under everything that stands or flies there.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/boot.hpp"
#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/image.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/whole_game.hpp"
#include "texts/controls_cards.hpp"

namespace {

using namespace game;

class ControlsCardFloor : public wholegame::WholeGame {
protected:
    void SetUp() override { make_game("tower_controls_card", 4242); }
    void TearDown() override {
        eng::gfx::set_raster(false);
        WholeGame::TearDown();
    }
    // Pixels of the card's rectangle in the two frames that differ by more than `by` in a channel.
    int differing(const eng::Image& a, const eng::Image& b, int by) const {
        const int x0 = int((eng::room_width() / 2 - eng::view().x) * 2) - kControlsCardWidth,
                  y0 = int((eng::room_height() / 2 - eng::view().y) * 2) - kControlsCardHeight;
        int n = 0;
        for (int y = y0; y < y0 + 2 * kControlsCardHeight; ++y)
            for (int x = x0; x < x0 + 2 * kControlsCardWidth; ++x) {
                const uint32_t p = a.get(x, y), q = b.get(x, y);
                n += std::abs(eng::px_r(p) - eng::px_r(q)) > by ||
                     std::abs(eng::px_g(p) - eng::px_g(q)) > by || std::abs(eng::px_b(p) - eng::px_b(q)) > by;
            }
        return n;
    }
};

TEST_F(ControlsCardFloor, TheCardLiesUnderWhatStandsOnTheFloor) {
    w->start(rm::room_Logo);
    new_game();
    global.characterSelected = 0;
    global.Quality = 0;
    eng::room_goto(rm::init_Game);
    w->settle();
    for (int k = 0; k < 5; ++k) frame();
    ASSERT_EQ(eng::room(), rm::room_Inicial);
    obj_Jugador* p = player();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->shows_controls_card());
    const double card = p->lang29;
    // The player stands aside, low in the room, so it is drawn after anything higher up.
    p->x = eng::room_width() / 2 - 100;
    p->y = eng::room_height() / 2 + 50;
    eng::gfx::install(*w);
    eng::gfx::set_raster(true);
    auto shoot = [&](bool with_card) {
        p->lang29 = with_card ? card : -1;
        frame();
        return eng::gfx::frame();
    };
    const eng::Image floor_only = shoot(false), with_card = shoot(true);
    EXPECT_GT(differing(floor_only, with_card, 24), 500) << "the card is painted on the floor";

    // A flat piece over the whole card at depth 500, higher in the room than the player: nothing of the
    // card may show over it.
    const int piece = w->add_layer(500, [] {
        eng::draw_set_colour(eng::c_fuchsia);
        eng::draw_rectangle(eng::room_width() / 2 - kControlsCardWidth / 2 - 2,
                            eng::room_height() / 2 - kControlsCardHeight / 2 - 2,
                            eng::room_width() / 2 + kControlsCardWidth / 2 + 2,
                            eng::room_height() / 2 + kControlsCardHeight / 2 + 2, false);
        eng::draw_set_colour(eng::c_white);
    });
    const eng::Image covered = shoot(true), covered_no_card = shoot(false);
    w->remove_layer(piece);
    EXPECT_EQ(differing(covered, covered_no_card, 12), 0) << "the card is drawn over a piece on the floor";
    p->lang29 = card;
}

}  // namespace
