// The controls cards: four painted sprites, one per system kind and language, that the text lookup's two
// image ids answer, laid out so that no word runs off the card or over another piece.
#include "texts/controls_cards.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "assets.hpp"
#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/image.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/services/system_info.hpp"
#include "texts/lang.hpp"

namespace {

using game::ControlsCard;
using game::Language;

// The order matters below: index 0 is Touch and English, index 1 is Desktop and Spanish, and both
// the picture table and the board pick cards by these positions.
constexpr ControlsCard kCards[] = {ControlsCard::Touch, ControlsCard::Desktop};
constexpr Language kLanguages[] = {Language::English, Language::Spanish};

// The painted frame 0 of a sprite, read back from the bank's atlas.
eng::Image frame_of(int index) {
    // An unknown index, a sprite without art or a page that isn't there gives back this empty
    // image. Compared with a painted card it differs in every pixel, so the lookup tests fail
    // instead of passing on nothing.
    eng::Image out;
    const eng::SpriteInfo* s = eng::sprites().get(index);
    if (!s || s->art.empty()) return out;
    const eng::Image* page = eng::sprites().page(s->art[0].page);
    if (!page) return out;
    out.resize(s->width, s->height);
    // Cuts the sprite's full width and height out of the page from the corner where frame 0 lies,
    // so neighbours on the same page stay out of the picture.
    out.blit_part(*page, s->art[0].x, s->art[0].y, s->width, s->height, 0, 0);
    return out;
}

int opaque(const eng::Image& img) {
    int n = 0;
    // Any alpha above zero counts, so a faint stroke weighs as much as a strong one.
    for (uint32_t p : img.px) n += eng::px_a(p) != 0;
    return n;
}

int differing(const eng::Image& a, const eng::Image& b) {
    // Pictures of unequal size can't be matched pixel by pixel, so every pixel of both counts as
    // different; the result is 0 only for equal sizes and equal pixels.
    if (a.w != b.w || a.h != b.h) return int(a.px.size() + b.px.size());
    int n = 0;
    for (size_t i = 0; i < a.px.size(); ++i) n += a.px[i] != b.px[i];
    return n;
}

bool overlap(const game::CardMark& a, const game::CardMark& b) {
    // The bounds are inclusive, so sharing a single column and row is already an overlap: x from
    // 10 to 20 meets x from 20 to 30, but not x from 21 to 30.
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

// Each test starts from fresh globals with the cards registered. The sprite bank isn't emptied in
// between, so a later test in the same process registers over cards already there.
struct ControlsCards : ::testing::Test {
    void SetUp() override {
        game::global = game::Globals{};
        eng::set_steam_language_override(std::nullopt);
        game::register_controls_cards();
    }
    void TearDown() override {
        game::global = game::Globals{};
        eng::set_os_type_override(std::nullopt);
        // The lookup test leaves its last language override set; clearing it here keeps it from
        // reaching the next test, even when an assertion ended the test early.
        eng::set_os_language_override(std::nullopt);
    }
};

TEST_F(ControlsCards, FourPaintedSpritesThatDifferByLanguageAndSystem) {
    // Counted after SetUp has registered the cards, so the call below really is a repeat.
    const size_t pages = eng::sprites().page_count();
    game::register_controls_cards();  // a second call paints nothing again
    EXPECT_EQ(eng::sprites().page_count(), pages);

    // First index is the system kind, second the language; kept whole so the pairs can be compared
    // once all four are read.
    eng::Image pics[2][2];
    for (int c = 0; c < 2; ++c)
        for (int l = 0; l < 2; ++l) {
            int index = game::controls_card_sprite(kCards[c], kLanguages[l]);
            const eng::SpriteInfo* s = eng::sprites().get(index);
            ASSERT_NE(s, nullptr) << index;
            EXPECT_EQ(eng::asset_get_index(s->name), index) << "registered under its table name";
            EXPECT_EQ(s->width, game::kControlsCardWidth);
            EXPECT_EQ(s->height, game::kControlsCardHeight);
            // Drawn at the room's centre: the origin is the card's middle.
            EXPECT_EQ(s->xorig, game::kControlsCardWidth / 2);
            EXPECT_EQ(s->yorig, game::kControlsCardHeight / 2);
            pics[c][l] = frame_of(index);
            // The atlas copy must equal a fresh painting exactly, which also catches an empty
            // read.
            EXPECT_EQ(differing(pics[c][l], game::paint_controls_card(kCards[c], kLanguages[l])), 0) << index;
            // A sign painted on the floor, not a window over it: pale strokes on a card that is mostly
            // clear, and the floor shows through every stroke.
            const int area = game::kControlsCardWidth * game::kControlsCardHeight;
            // More than a twentieth and less than two fifths of the card may carry paint.
            EXPECT_GT(opaque(pics[c][l]), area / 20) << index;
            EXPECT_LT(opaque(pics[c][l]), area * 2 / 5) << index;
            // Asserted rather than expected, so a card that is too solid stops at its first bad
            // pixel instead of reporting thousands.
            for (uint32_t p : pics[c][l].px) ASSERT_LT(eng::px_a(p), 200) << index;
        }
    for (int c = 0; c < 2; ++c) EXPECT_GT(differing(pics[c][0], pics[c][1]), 200) << "the words differ";
    for (int l = 0; l < 2; ++l) EXPECT_GT(differing(pics[0][l], pics[1][l]), 600) << "the pictures differ";
}

// The id settles the system kind and the operating system's language settles the words; French,
// which has no card, gets the English one. The language changes between cases without a reset, so
// a lookup that kept its first answer would fail at the second case.
TEST_F(ControlsCards, LookupAnswersTheCardOfTheLanguage) {
    struct Case {
        const char* os_language;
        int id;
        ControlsCard card;
        Language language;
    };
    const Case cases[] = {
        {"en", 29, ControlsCard::Touch, Language::English},
        {"es", 29, ControlsCard::Touch, Language::Spanish},
        {"en", 5011, ControlsCard::Desktop, Language::English},
        {"es", 5011, ControlsCard::Desktop, Language::Spanish},
        {"fr", 5011, ControlsCard::Desktop, Language::English},
    };
    for (const Case& k : cases) {
        eng::set_os_language_override(std::string(k.os_language));
        int index = game::lang_image(k.id);
        // Compared by pixels, since the index alone wouldn't show which card was painted.
        EXPECT_EQ(differing(frame_of(index), game::paint_controls_card(k.card, k.language)), 0)
            << k.os_language << " " << k.id;
    }
}

TEST_F(ControlsCards, EveryWordFitsOnTheCardInBothLanguages) {
    const int m = game::kControlsCardMargin;
    for (ControlsCard card : kCards)
        for (Language l : kLanguages) {
            std::vector<game::CardMark> marks;
            game::paint_controls_card(card, l, &marks);
            int texts = 0;
            for (size_t i = 0; i < marks.size(); ++i) {
                const game::CardMark& a = marks[i];
                std::string where = std::string(card == ControlsCard::Touch ? "touch" : "desktop") +
                                    (l == Language::English ? " EN" : " ES") + " piece " + std::to_string(i);
                // A piece whose left bound lies past its right one has no extent, so the bounds
                // checks after it would mean nothing.
                ASSERT_LE(a.x0, a.x1) << where << " painted nothing";
                EXPECT_GE(a.x0, m) << where;
                EXPECT_GE(a.y0, m) << where;
                // The last column is the width minus one: with a width of 200 and a margin of 4,
                // x1 may reach 195.
                EXPECT_LE(a.x1, game::kControlsCardWidth - 1 - m) << where;
                EXPECT_LE(a.y1, game::kControlsCardHeight - 1 - m) << where;
                // Picture pieces may touch one another; only words must stay clear of everything
                // else.
                if (!a.is_text) continue;
                ++texts;
                EXPECT_FALSE(a.glyphs_missing) << where;
                for (size_t j = 0; j < marks.size(); ++j) {
                    if (j == i) continue;
                    EXPECT_FALSE(overlap(a, marks[j])) << where << " runs into piece " << j;
                }
            }
            // The title and a word for each control.
            EXPECT_EQ(texts, card == ControlsCard::Touch ? 6 : 7);
        }
}

// The four cards drawn through the sprite bank on the interface layer, each at a point as the player draws
// its card at the room's centre, as one headless screenshot (docs/screenshots/controls_cards.png).
struct CardBoard : eng::Instance {
    static constexpr eng::ObjIndex kIndex = 9010;
    static constexpr const char* kName = "CardBoard";
    // The centres fall at x 202 and 438 and y 126 and 234, left column first, then right, row by
    // row.
    static int centre_x(int i) { return 320 + (i % 2 == 0 ? -1 : 1) * 118; }
    static int centre_y(int i) { return 180 + (i < 2 ? -1 : 1) * 54; }
    void drawGui() override {
        for (int y = 0; y < 360; y += 24)
            for (int x = 0; x < 640; x += 24) {
                eng::draw_set_colour((x + y) / 24 % 2 ? 0x584c46 : 0x382a2e);
                eng::draw_rectangle(x, y, x + 23, y + 23, false);
            }
        // Even places, the left column, take the desktop card and odd ones the touch card; the
        // upper row is English, the lower Spanish.
        for (int i = 0; i < 4; ++i)
            eng::draw_sprite(game::controls_card_sprite(kCards[i % 2 == 0 ? 1 : 0], kLanguages[i / 2]), 0,
                             centre_x(i), centre_y(i));
    }
};

TEST_F(ControlsCards, DrawnCentredOnTheirPoint) {
    // Declared before the world built on it, so it is destroyed after it.
    eng::Registry reg;
    reg.add<CardBoard>();
    ASSERT_TRUE(reg.finalize());
    auto w = std::make_unique<eng::World>(reg);
    eng::set_current_world(w.get());
    eng::RoomDef room;
    room.index = 0;
    room.name = "room_Test";
    w->add_room(room);
    w->start(0);
    eng::gfx::install(*w);
    eng::gfx::set_raster(true);
    w->create<CardBoard>(0, 0);
    eng::input().begin_frame({});
    w->frame();
    const std::string path = (std::filesystem::temp_directory_path() / "tower_controls_cards.png").string();
    EXPECT_TRUE(eng::gfx::save_screenshot(path));
    const eng::Image& shot = eng::gfx::frame();
    for (int i = 0; i < 4; ++i) {
        eng::Image card = game::paint_controls_card(kCards[i % 2 == 0 ? 1 : 0], kLanguages[i / 2]);
        // Half the size back from the centre gives the top left corner, matching the sprite's
        // origin.
        int x0 = CardBoard::centre_x(i) - card.w / 2, y0 = CardBoard::centre_y(i) - card.h / 2;
        // Every pixel of the screenshot is the card's paint laid over the board at the paint's opacity.
        int same = 0, painted = 0;
        for (int y = 0; y < card.h; ++y)
            for (int x = 0; x < card.w; ++x) {
                const uint32_t p = card.get(x, y);
                const int sx = x0 + x, sy = y0 + y;
                // Finds the square's colour from the pixel itself: (30, 50) gives 1 + 2 = 3, odd,
                // as the square drawn at (24, 48) gives 72 / 24 = 3.
                const uint32_t board = eng::rgba_of((sx / 24 + sy / 24) % 2 ? 0x584c46 : 0x382a2e);
                const double a = eng::px_a(p) / 255.0;
                // At alpha 0 this is the bare board, so clear pixels are checked too. At alpha
                // 128, paint 200 over board 80 gives about 140.2, and the tolerance of 2 accepts
                // 139 to 142.
                auto mix = [a](int fg, int bg) { return bg + (fg - bg) * a; };
                const uint32_t got = shot.get(sx, sy);
                painted += eng::px_a(p) > 0;
                same += std::abs(eng::px_r(got) - mix(eng::px_r(p), eng::px_r(board))) <= 2 &&
                        std::abs(eng::px_g(got) - mix(eng::px_g(p), eng::px_g(board))) <= 2 &&
                        std::abs(eng::px_b(got) - mix(eng::px_b(p), eng::px_b(board))) <= 2;
            }
        // Without this a fully clear card would match the bare board and pass.
        EXPECT_GT(painted, 0) << "card " << i;
        EXPECT_EQ(same, card.w * card.h) << "card " << i;
    }
    // Raster mode and the current world outlive this test, so both are put back; the world pointer
    // would otherwise dangle once `w` is destroyed.
    eng::gfx::set_raster(false);
    eng::set_current_world(nullptr);
}

}  // namespace
