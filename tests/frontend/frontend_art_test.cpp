// The front end's painted sprites: numbers in the front end's block without clashes, a sprite for every
// name the catalogues and buttons look up, and frames that are painted, sized and animated.
#include "frontend/frontend_art.hpp"

#include <map>
#include <set>

#include "assets.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "frontend/character_catalogue.hpp"
#include "frontend/pet_catalogue.hpp"
#include "frontend_fixture.hpp"

using namespace game;

namespace {

// Two lookups do the checking. The set of indices already seen rejects a number used twice among
// the front end's sprites, and the map built from kSprites catches a number that another sprite in
// the general table holds. An index may appear in both lists only when the name is the same too.
TEST(FrontendArt, NumbersStayInTheBlockAndClashWithNoOtherSprite) {
    std::map<int, std::string> table;
    for (size_t i = 0; i < kSpriteCount; ++i) table[kSprites[i].index] = kSprites[i].name;
    std::set<int> ours;
    for (const FrontendSprite& s : frontend_sprites()) {
        EXPECT_TRUE(ours.insert(s.index).second) << s.name;
        EXPECT_GE(s.index, 5500) << s.name;
        EXPECT_LE(s.index, kFrontendSpriteLast) << s.name;
        auto it = table.find(s.index);
        if (it != table.end()) {
            EXPECT_EQ(it->second, s.name) << s.index;  // only the table's own entries
        }
    }
}

// The sprite bank is searched by name, so the geometry has to be registered before the first find;
// a negative result means no sprite bears that name.
TEST(FrontendArt, EveryLookedUpNameHasASprite) {
    register_frontend_sprite_geometry();
    for (int c = 0; c < 14; ++c)
        for (int pose = 0; pose < kCharacterPoses; ++pose)
            EXPECT_GE(eng::sprites().find(character_sprite_name(c, pose)), 0) << c << " " << pose;
    for (int id = 0; id < 95; ++id) {
        PetSpriteNames n = pet_sprite_names(id);
        for (const std::string* name : {&n.icon, &n.up, &n.down, &n.left, &n.right})
            EXPECT_GE(eng::sprites().find(*name), 0) << id << " " << *name;
    }
    for (const char* n : {"spr_Menu_Nuevo_Play", "spr_Menu_Nuevo_Challenges", "spr_Menu_Nuevo_Ranking",
                          "spr_Menu_Nuevo_Opciones", "spr_Menu_Nuevo_Items", "spr_Menu_Nuevo_Pets",
                          "spr_Menu_Nuevo_Exit", "spr_Menu_Nuevo_Back", "spr_Menu_Nuevo_Logo"})
        EXPECT_GE(eng::sprites().find(n), 0) << n;
    // Frame counts are pinned as well as existence, since a sprite that is present but has too few
    // frames would still pass a lookup by name.
    EXPECT_EQ(eng::sprite_get_number(spr::sprAdventureProgressIcons), 12);
    EXPECT_EQ(eng::sprite_get_number(spr::sprChallengeIcon), 2);
}

TEST(FrontendArt, FramesArePaintedAtTheirSizeAndAnimate) {
    // Counts the pixels whose alpha is above zero, whatever their colour, so a black pixel counts
    // as ink and a fully transparent one does not.
    auto ink = [](const eng::Image& img) {
        int n = 0;
        for (uint32_t p : img.px) n += eng::px_a(p) > 0;
        return n;
    };
    // Holds whole pixel buffers, so two characters with identical first frames collapse into one
    // entry and leave the final count short of 14.
    std::set<std::vector<uint32_t>> portraits;
    for (const FrontendSprite& s : frontend_sprites()) {
        std::set<std::vector<uint32_t>> distinct;
        for (int f = 0; f < s.frames; ++f) {
            eng::Image img = paint_frontend_frame(s, f);
            ASSERT_EQ(img.w, s.w) << s.name;
            ASSERT_EQ(img.h, s.h) << s.name;
            // Continue frames are exempt from the ink minimum only; their size is still checked
            // above.
            if (s.kind != FrontendSprite::Kind::Continue) {
                EXPECT_GT(ink(img), 10) << s.name << " " << f;
            }
            distinct.insert(img.px);
        }
        // The portrait animates over its frames (the select screen and the unlock notice cycle 0 to 3).
        if (s.kind == FrontendSprite::Kind::Character && s.pose == 1) {
            EXPECT_GE(s.frames, 4) << s.name;
            // Two different pictures among the frames are enough, so a portrait may repeat frames
            // within its cycle.
            EXPECT_GE(distinct.size(), 2u) << s.name;
            portraits.insert(paint_frontend_frame(s, 0).px);
        }
    }
    EXPECT_EQ(portraits.size(), 14u);  // every character looks like itself
}

}  // namespace
