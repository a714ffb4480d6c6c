// The character and challenge selects: the cards on a fresh save and with character 9, the initial turn to
// card 0, the ring's wrap, Play's refusals, and a challenge run started from the challenge select.
#include <vector>

#include "frontend/objChallengeSelect.hpp"
#include "frontend/objCharacterInfo.hpp"
#include "frontend/objCharacterSelect.hpp"
#include "frontend/road_rooms.hpp"
#include "frontend/select_carousel.hpp"
#include "road_fixture.hpp"

namespace roadtest {
namespace {

using namespace game;

// Turns the ring of cards in the two select rooms and checks what Play makes of the card in front,
// whose id is global.characterSelected (-1 before the ring has found one). Locks are stored
// between the boot and the entry of the room. A test that needs a certain card first lets the ring
// settle on card 0, then turns it step by step, running a frame after each so that the selection
// can follow.
class Select : public RoadWorld {
protected:
    void SetUp() override {
        RoadWorld::SetUp();
        write_save("[S]\nN=\"HERO\"\n");
    }
    std::vector<double> card_ids() {
        std::vector<double> ids;
        for (eng::Instance* i : eng::world().list(obj::objCharacterSelect))
            ids.push_back(static_cast<objCharacterSelect*>(i)->playerID);
        return ids;
    }
    // Waits for found_first as well as for card 0, since the initial turn is finished only when
    // that flag is set. It gives up after 40 frames without failing, so the test that calls it has
    // to check the result.
    void settle_on_card_zero() {
        frames_until(
            [] {
                return eng::eq(global.characterSelected, 0) && room_carousel() &&
                       eng::eq(room_carousel()->found_first, 1);
            },
            40);
    }
    void press_play() { click_at(road_place::kSelectPlay[0], road_place::kSelectPlay[1]); }
};

TEST_F(Select, AFreshSaveShowsThirteenCardsAndTurnsToTheFirstCharacter) {
    boot();
    // room_goto and settle instead of enter(), which would also run a frame and let the ring begin
    // its choice before the -1 is read.
    w->room_goto(rm::room_Character_Select);
    w->settle();
    EXPECT_EQ(global.characterSelected, -1) << "Play's creation clears the selection";
    frames(2);
    EXPECT_EQ(card_ids(), (std::vector<double>{2, 1, 0, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13}))
        << "the card of the locked character 9 is gone";
    settle_on_card_zero();
    EXPECT_EQ(global.characterSelected, 0);
    auto* info = first<objCharacterInfo>();
    EXPECT_EQ(info->unlocked, 1);
    EXPECT_EQ(info->murkmaw, 0);
    for (eng::Instance* i : eng::world().list(obj::objCharacterSelect)) {
        auto* card = static_cast<objCharacterSelect*>(i);
        EXPECT_EQ(card->unlocked, eng::eq(card->playerID, 0) ? 1 : 0) << card->playerID;
    }
    // The ring stays put once card 0 is in front.
    const double pos = room_carousel()->pos;
    frames(10);
    EXPECT_EQ(room_carousel()->pos, pos);
}

TEST_F(Select, WithPrayerPlayableTheRingHoldsAllFourteenInPlacementOrder) {
    boot();
    store("SC9", "0", 1);
    enter(rm::room_Character_Select);
    frames(2);
    EXPECT_EQ(card_ids(), (std::vector<double>{2, 1, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

TEST_F(Select, TheRingWrapsAtBothEnds) {
    boot_into(rm::room_Character_Select);
    settle_on_card_zero();
    SelectCarousel* ring = room_carousel();
    const int n = ring->card_count();
    // Positions 0 and n are the same place on the ring: with the 13 cards of this save, back from
    // 0 gives 12 and forward from 13 gives 1.
    ring->pos = 0;
    ring->turn_back();
    EXPECT_EQ(ring->pos, n - 1);
    ring->pos = n;
    ring->turn_forward();
    EXPECT_EQ(ring->pos, 1);
    // The arrows turn it at once on release, without a fade; the keys do the same.
    ring->pos = 3;
    // The arrow on the right turns back and the one on the left forward, so 3 goes to 2 and
    // returns to 3.
    click_at(510, 190);
    EXPECT_EQ(ring->pos, 2);
    click_at(130, 190);
    EXPECT_EQ(ring->pos, 3);
    key_tap(eng::vk::up);
    EXPECT_EQ(ring->pos, 4);
    EXPECT_EQ(eng::instance_number(obj::fx_Transition_Out), 0);
}

TEST_F(Select, PlayRefusesALockedCharacterAndSlimerInTheArenas) {
    struct Case {
        const char* mode;
        double unlocked;  // the character brought to the front (0 stays locked in none of them)
        double front;
        bool accepted;
    } cases[] = {
        {"Normal", -1, 0, true},   {"Normal", -1, 2, false},  // character 2 is locked on a fresh save
        {"Arcade", 11, 11, false}, {"BossRush", 11, 11, false},
        {"Normal", 11, 11, true},  {"Endless", 11, 11, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.front));
        boot();
        if (c.unlocked >= 0) store("SC" + std::to_string(int(c.unlocked)), "0", 1);
        global.Modo_Juego = c.mode;
        enter(rm::room_Character_Select);
        settle_on_card_zero();
        SelectCarousel* ring = room_carousel();
        // 20 steps exceed the 14 cards of the full ring, so a card that is present comes to the
        // front before the loop gives up; the ASSERT after it catches one that is not.
        for (int k = 0; k < 20 && eng::neq(global.characterSelected, c.front); ++k) {
            ring->turn_forward();
            frame();
        }
        ASSERT_EQ(global.characterSelected, c.front);
        press_play();
        EXPECT_EQ(eng::instance_number(obj::fx_Transition_Out), c.accepted ? 1 : 0);
        if (!c.accepted) {
            // Every card shakes (4 pixels, losing one each frame).
            for (eng::Instance* i : eng::world().list(obj::objCharacterSelect))
                EXPECT_EQ(std::fabs(static_cast<objCharacterSelect*>(i)->shakeX), 3) << "one frame after";
            continue;
        }
    }
}

TEST_F(Select, PlayBeforeAnyCardIsInFrontIsRefused) {
    boot();
    w->room_goto(rm::room_Character_Select);
    w->settle();
    ASSERT_EQ(global.characterSelected, -1);
    // Called directly, because a click takes three frames and in those the ring could bring a card
    // to the front.
    eng::instance_find(obj::obj_Menu_Nuevo_CharacterSelect, 0)->leftReleased();
    EXPECT_EQ(eng::instance_number(obj::fx_Transition_Out), 0);
}

TEST_F(Select, TheChallengeSelectStartsAChallengeRunWithTheFirstCharacter) {
    boot();
    store("CHAL3", "0", 1);
    enter(rm::room_Challenge_Select);
    frames(2);
    std::vector<double> ids;
    for (eng::Instance* i : eng::world().list(obj::objChallengeSelect)) {
        auto* card = static_cast<objChallengeSelect*>(i);
        ids.push_back(card->playerID);
        EXPECT_EQ(card->unlocked, eng::eq(card->playerID, 3) ? 1 : 0);
    }
    ASSERT_EQ(ids.size(), 20u);
    for (size_t k = 0; k < ids.size(); ++k) EXPECT_EQ(ids[k], double(k));
    // The label is the id plus one, padded to two digits.
    EXPECT_EQ(challenge_number_label(0), "#01");
    EXPECT_EQ(challenge_number_label(19), "#20");

    settle_on_card_zero();
    SelectCarousel* ring = room_carousel();
    for (int k = 0; k < 30 && eng::neq(global.characterSelected, 5); ++k) {
        ring->turn_forward();
        frame();
    }
    ASSERT_EQ(global.characterSelected, 5);
    // Card 5 has unlocked 0 here, as the save marks card 3 alone, yet it starts: the mark does not
    // bar a challenge.
    press_play();
    EXPECT_EQ(global.Modo_Challenge, 5) << "taken at the release";
    EXPECT_EQ(global.Modo_Challenge_Activo, 1);
    run_to(rm::room_Inicial, 40);
    EXPECT_TRUE(in(rm::room_Inicial));
    // characterSelected held the challenge's number, 5, while choosing; the run needs a character
    // there, so it ends as 0 and the 5 lives on in Modo_Challenge.
    EXPECT_EQ(global.characterSelected, 0);
    EXPECT_EQ(global.Modo_Challenge, 5);
    EXPECT_EQ(global.Modo_Challenge_Activo, 1);
}

}  // namespace
}  // namespace roadtest
