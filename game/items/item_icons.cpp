/*
 * Draws the item icons from a table of designs and hands them to the sprite bank. A design names a
 * motif function, three colours, a variant number and a badge; paint_item_icon runs the motif on a
 * fresh picture, outlines it and stamps the badge, while the coin banners take a path of their
 * own. register_item_icons matches ids to sprite indices by name and installs painters that call
 * paint_item_icon. The contact sheet calls the same function, so both draw from the same designs.
 * The lookup tables are built on first use and do not change afterwards.
 */
#include "items/item_icons.hpp"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "assets.hpp"
#include "engine/core/log.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "items/icon_motifs.hpp"
#include "items/item_catalogue.hpp"

namespace game {

namespace {

using namespace icons;

// The palette of the icons.
constexpr uint32_t RED = 0xd8383a, DRED = 0x902030, PINK = 0xf07aa8, ORANGE = 0xf08a30, YELLOW = 0xf8e060,
                   GOLD = 0xf2c230, GREEN = 0x48b848, DGREEN = 0x2c7a3a, LIME = 0x9ee050, CYAN = 0x50d0e8,
                   BLUE = 0x3a78d8, NAVY = 0x283c8c, PURPLE = 0x9048c8, VIOLET = 0xc080f0, BROWN = 0x8b5a2b,
                   TAN = 0xd8b070, LEATHER = 0x9a5b34, GREY = 0x8a93a0, SILVER = 0xc4ccd8, WHITE = 0xf4f0e8,
                   BLACK = 0x3a3448, BONE = 0xe8dcc0, SKIN = 0xf0c090, TEAL = 0x30a8a0, ICE = 0xa8e8f8,
                   OBSIDIAN = 0x4a3a68, PAPER = 0xeeddb0, NONE = 0x000000;

// The number v is passed on as it stands, so its meaning depends on the motif: word takes a
// character such as 'S', book an emblem such as E_CROSS, tag a sum such as E_LETTER + '%', and
// others a small number. NONE is an ordinary 0x000000 and reaches the motif as a colour like any
// other. Each id should occur once: with a duplicate, icon_design would keep the later row and
// item_icon_ids would list the id twice.
struct IconDesign {
    int id;
    Motif motif;
    uint32_t a, b, c;
    int v;
    const char* badge;  // "" none; "I" .. "VI" a numeral; otherwise one sign or digit
};

// clang-format off
const IconDesign kIcons[] = {
    {0, heart, RED, NONE, NONE, 0, "+"},
    {1, flame, DRED, ORANGE, NONE, 0, ""},
    {2, amulet, GREEN, GOLD, NONE, 0, ""},
    {3, food, BLUE, CYAN, NONE, 0, ""},
    {4, potion, CYAN, WHITE, NONE, E_CHEVRONS, ""},
    {5, food, YELLOW, NONE, NONE, 2, ""},
    {6, misc, TAN, NONE, NONE, 17, ""},
    {7, eye, BLUE, NONE, NONE, 0, ""},
    {8, shield, BLUE, CYAN, NONE, E_STAR, ""},
    {9, bullet, 0x9a8a7a, 0x6a5a4a, NONE, 0, ""},
    {10, bullet, ORANGE, GOLD, NONE, 1, ""},
    {11, target, PURPLE, WHITE, NONE, 2, ""},
    {12, bullet, GOLD, 0xb07830, NONE, 2, ""},
    {13, sword, LIME, DGREEN, GREEN, 1, ""},
    {14, sword, SILVER, BROWN, NONE, 1, ""},
    {15, food, 0xb05a3a, NONE, NONE, 1, ""},
    {16, food, GREEN, NONE, NONE, 3, ""},
    {17, plant, GREEN, NONE, NONE, 0, ""},
    {18, armor, VIOLET, NONE, NONE, 2, ""},
    {19, armor, 0x8a7a6a, NONE, NONE, 2, ""},
    {20, flame, BLUE, CYAN, NONE, 0, ""},
    {21, arrows, ORANGE, NONE, NONE, 4, ""},
    {22, scroll, 0xb8a8c8, BLACK, NONE, E_SKULL, ""},
    {23, creature, GREEN, NONE, NONE, 1, ""},
    {24, wind, 0xc8d0d8, NONE, NONE, 0, ""},
    {25, potion, RED, WHITE, NONE, E_SPIRAL, ""},
    {26, wings, 0x6a5a80, NONE, NONE, 3, ""},
    {27, watch, GOLD, NONE, NONE, 0, ""},
    {28, glove, ICE, WHITE, ICE, 0, ""},
    {29, bullet, ICE, CYAN, ICE, 3, ""},
    {30, wind, 0x90d8c8, NONE, NONE, 1, ""},
    {31, scroll, PAPER, BLUE, NONE, E_CIRCLE, ""},
    {32, dice, WHITE, BLACK, NONE, 0, ""},
    {33, arrows, GOLD, NONE, NONE, 0, ""},
    {34, bag, TAN, BROWN, NONE, 0, ""},
    {35, boots, GREY, 0x5a6070, NONE, 0, ""},
    {36, potion, YELLOW, WHITE, NONE, E_CHEVRONS, ""},
    {37, boots, BLUE, WHITE, NONE, 1, ""},
    {38, misc, RED, NONE, NONE, 0, ""},
    {39, glove, YELLOW, BLUE, CYAN, 0, ""},
    {40, armor, GOLD, NONE, NONE, 2, ""},
    {41, glasses, BLACK, GOLD, NONE, 0, ""},
    {42, misc, LIME, GREEN, NONE, 21, ""},
    {43, key, SILVER, BROWN, NONE, 1, ""},
    {44, gem, GREEN, NONE, NONE, 1, ""},
    {45, ring, GOLD, PURPLE, NONE, 0, ""},
    {46, staff, CYAN, 0x6070a0, NONE, 3, ""},
    {47, staff, ORANGE, NONE, YELLOW, 0, ""},
    {48, amulet, GOLD, GOLD, NONE, 2, ""},
    {49, crown, GOLD, NONE, NONE, 1, ""},
    {50, potion, RED, WHITE, NONE, E_SWORD, ""},
    {51, bullet, ORANGE, GOLD, ORANGE, 5, ""},
    {52, bullet, RED, GOLD, RED, 4, ""},
    {53, tool, CYAN, NONE, NONE, 0, ""},
    {54, wings, WHITE, NONE, NONE, 4, ""},
    {55, boots, 0x6a4028, 0x404048, NONE, 0, ""},
    {56, tool, GOLD, NONE, NONE, 0, ""},
    {57, creature, RED, NONE, NONE, 1, ""},
    {58, creature, BLUE, NONE, NONE, 1, ""},
    {59, sword, GOLD, DRED, NONE, 1, ""},
    {60, magnet, RED, WHITE, NONE, 0, ""},
    {61, mask, 0x9ab8e0, NONE, NONE, 0, ""},
    {62, heart, DRED, NONE, NONE, 1, ""},
    {63, figure, TAN, NONE, NONE, 5, ""},
    {64, target, RED, NONE, NONE, 0, ""},
    {65, word, PURPLE, YELLOW, NONE, '?', ""},
    {66, orb, ORANGE, NONE, NONE, 0, ""},
    {67, sword, VIOLET, PURPLE, WHITE, 1, ""},
    {68, wings, WHITE, GOLD, NONE, 5, ""},
    {69, boots, 0xe8e8f0, NONE, NONE, 4, ""},
    {70, orb, YELLOW, NONE, NONE, 4, ""},
    {71, book, 0x5a3a2a, GOLD, NONE, E_CROSS, ""},
    {72, book, RED, SILVER, NONE, E_SWORD, ""},
    {73, book, PINK, WHITE, NONE, E_HEART, ""},
    {74, book, YELLOW, DRED, NONE, E_CHEVRONS, ""},
    {75, book, ORANGE, DRED, NONE, E_STAR, ""},
    {76, hat, BLACK, RED, NONE, 0, ""},
    {77, bolt, ORANGE, NONE, NONE, 0, ""},
    {78, tag, YELLOW, RED, NONE, E_LETTER + '%', ""},
    {79, glove, LIME, DGREEN, LIME, 0, ""},
    {80, glove, 0x50485a, NONE, NONE, 5, ""},
    {81, mask, 0xa0a0a8, NONE, NONE, 1, ""},
    {82, door, 0x7ab0e0, NAVY, WHITE, 3, ""},
    {83, chest, BROWN, GOLD, NONE, 0, ""},
    {84, magnet, BLUE, WHITE, NONE, 0, ""},
    {85, heart, RED, ORANGE, NONE, 2, ""},
    {86, misc, VIOLET, PURPLE, NONE, 21, ""},
    {87, misc, RED, NONE, NONE, 20, ""},
    {88, misc, SILVER, NONE, NONE, 23, ""},
    {89, eye, YELLOW, YELLOW, NONE, 1, ""},
    {90, creature, GREY, PINK, NONE, 4, ""},
    {91, wind, 0xd8e8f0, NONE, NONE, 2, ""},
    {92, armor, RED, ORANGE, NONE, 3, ""},
    {93, sword, SILVER, GOLD, NONE, 2, ""},
    {94, shield, 0xb0c0e8, WHITE, NONE, E_EYE, ""},
    {95, armor, GOLD, RED, NONE, 4, ""},
    {96, misc, BROWN, TAN, NONE, 8, ""},
    {97, flame, ORANGE, YELLOW, NONE, 1, ""},
    {98, sword, RED, BLACK, NONE, 0, ""},
    {99, coin, GOLD, NONE, NONE, 1, ""},
    {100, bullet, CYAN, WHITE, NONE, 2, ""},
    {101, gadget, RED, NONE, NONE, 0, ""},
    {102, misc, BROWN, NONE, NONE, 5, ""},
    {103, shield, SILVER, RED, NONE, E_SWORD, ""},
    {104, book, GREY, WHITE, NONE, E_GEAR, ""},
    {105, scroll, 0x503040, RED, NONE, E_DROP, ""},
    {106, heart, PINK, NONE, NONE, 0, ""},
    {107, orb, PURPLE, NONE, NONE, 0, ""},
    {108, creature, GREEN, NONE, RED, 0, ""},
    {109, coin, GOLD, NONE, NONE, 2, ""},
    {110, staff, YELLOW, NONE, NONE, 1, ""},
    {111, orb, BLUE, TAN, NONE, 2, ""},
    {112, door, 0xb05a40, NONE, NONE, 4, ""},
    {113, battery, GREEN, NONE, NONE, 4, ""},
    {114, orb, CYAN, YELLOW, NONE, 1, ""},
    {115, bullet, SILVER, GREY, WHITE, 4, ""},
    {116, misc, TAN, NONE, NONE, 4, ""},
    {117, bullet, RED, DRED, YELLOW, 5, ""},
    {118, misc, BROWN, GREEN, RED, 2, ""},
    {119, bullet, WHITE, 0xc8d0e0, WHITE, 3, ""},
    {120, arrows, VIOLET, NONE, NONE, 2, ""},
    {121, orb, NONE, PURPLE, NONE, 3, ""},
    {122, gadget, RED, GREY, NONE, 11, ""},
    {123, gadget, ORANGE, NONE, NONE, 10, ""},
    {124, gadget, YELLOW, GREY, NONE, 5, ""},
    {125, figure, GREY, ORANGE, NONE, 3, ""},
    {126, eye, RED, NONE, NONE, 2, ""},
    {127, eye, BLUE, NONE, NONE, 2, ""},
    {128, eye, GREEN, NONE, NONE, 2, ""},
    {129, eye, YELLOW, NONE, NONE, 2, ""},
    {130, button, RED, GREY, NONE, 0, ""},
    {131, watch, CYAN, NONE, NONE, 2, ""},
    {132, glasses, BLACK, GREY, NONE, 1, ""},
    {133, arrows, RED, NONE, NONE, 2, ""},
    {134, glove, GOLD, NONE, NONE, 2, ""},
    {135, wind, PURPLE, PINK, NONE, 3, ""},
    {136, plant, PURPLE, YELLOW, CYAN, 2, ""},
    {137, misc, RED, YELLOW, BLUE, 3, ""},
    {138, battery, ORANGE, NONE, NONE, 4, ""},
    {139, bottle, GREEN, TAN, NONE, 0, ""},
    {140, tool, GREY, NONE, NONE, 1, ""},
    {141, bomb, BLACK, NONE, NONE, 0, ""},
    {142, misc, BLACK, NONE, NONE, 19, ""},
    {143, bomb, BLACK, GREY, NONE, 3, ""},
    {144, bomb, BLACK, RED, NONE, 3, ""},
    {145, hat, WHITE, RED, NONE, 3, ""},
    {146, beast, GREEN, LIME, NONE, 2, ""},
    {147, armor, SILVER, BLUE, NONE, 4, "+"},
    {148, misc, PINK, YELLOW, NONE, 24, ""},
    {149, creature, ORANGE, WHITE, NONE, 3, ""},
    {150, target, RED, WHITE, NONE, 1, ""},
    {151, bullet, PINK, GOLD, PINK, 4, ""},
    {152, bag, WHITE, RED, NONE, '+', ""},
    {153, mask, BLACK, NONE, NONE, 3, ""},
    {154, misc, RED, NONE, NONE, 6, ""},
    {155, boots, BROWN, TAN, NONE, 2, ""},
    {156, ring, SILVER, NONE, NONE, 1, ""},
    {157, bolt, YELLOW, NONE, NONE, 1, ""},
    {158, glove, SKIN, NONE, NONE, 5, ""},
    {159, bomb, 0xd0a040, NONE, NONE, 0, ""},
    {160, skull, BONE, NONE, NONE, 0, ""},
    {161, boots, RED, WHITE, NONE, 5, ""},
    {162, mask, SKIN, NONE, NONE, 6, ""},
    {163, chest, BLUE, GOLD, NONE, 4, ""},
    {164, chest, RED, PINK, NONE, 4, ""},
    {165, coin, SILVER, NONE, NONE, 0, ""},
    {166, misc, RED, GREY, NONE, 7, ""},
    {167, flame, ORANGE, YELLOW, NONE, 2, ""},
    {168, shield, GOLD, RED, NONE, E_COIN, ""},
    {169, gadget, PINK, CYAN, NONE, 1, ""},
    {170, misc, SILVER, NONE, RED, 9, ""},
    {171, arrows, GREEN, BLUE, NONE, 1, ""},
    {172, misc, YELLOW, NONE, NONE, 25, ""},
    {173, misc, ORANGE, YELLOW, NONE, 16, ""},
    {174, misc, SILVER, GREY, NONE, 11, ""},
    {175, sword, SILVER, BLUE, WHITE, 1, ""},
    {176, ice, ICE, NONE, NONE, 1, ""},
    {177, vial, RED, GREY, NONE, 0, "I"},
    {178, vial, RED, GREY, NONE, 0, "II"},
    {179, vial, RED, GREY, NONE, 0, "III"},
    {180, vial, RED, GREY, NONE, 0, "IV"},
    {181, vial, RED, GREY, NONE, 0, "V"},
    {182, vial, RED, GREY, NONE, 0, "VI"},
    {183, boots, PURPLE, VIOLET, CYAN, 3, ""},
    {184, eye, GOLD, NONE, NONE, 2, ""},
    {185, creature, BLACK, NONE, NONE, 2, ""},
    {186, mask, 0x7a8a50, GREY, NONE, 4, ""},
    {187, door, BROWN, NONE, NONE, 0, ""},
    {188, hat, BLUE, YELLOW, NONE, 1, ""},
    {189, glove, RED, WHITE, NONE, 1, ""},
    {190, vial, YELLOW, GREY, NONE, 0, "I"},
    {191, vial, YELLOW, GREY, NONE, 0, "II"},
    {192, vial, YELLOW, GREY, NONE, 0, "III"},
    {193, misc, GOLD, NONE, NONE, 1, ""},
    {194, amulet, GREEN, GOLD, NONE, 1, ""},
    {195, food, TEAL, WHITE, NONE, 5, ""},
    {196, chest, 0xc07a4a, BLACK, NONE, 3, ""},
    {197, vial, CYAN, GREY, NONE, 0, "I"},
    {198, vial, CYAN, GREY, NONE, 0, "II"},
    {199, vial, CYAN, GREY, NONE, 0, "III"},
    {200, heart, RED, NONE, NONE, 3, ""},
    {201, dice, WHITE, BLACK, RED, 1, ""},
    {202, tool, GREY, NONE, NONE, 2, ""},
    {203, armor, TAN, WHITE, NONE, 1, ""},
    {204, armor, LEATHER, BLACK, NONE, 1, ""},
    {205, armor, SILVER, NONE, NONE, 2, ""},
    {206, armor, SILVER, NONE, NONE, 0, ""},
    {207, armor, GOLD, NONE, NONE, 0, ""},
    {208, sword, SILVER, BROWN, NONE, 0, ""},
    {209, sword, ORANGE, DRED, YELLOW, 0, ""},
    {210, sword, ICE, BLUE, WHITE, 0, ""},
    {211, sword, 0xb8f0c0, GREEN, WHITE, 0, ""},
    {212, sword, 0xb08858, DGREEN, NONE, 0, ""},
    {213, sword, YELLOW, PURPLE, WHITE, 0, ""},
    {214, bow, SILVER, WHITE, SILVER, 0, ""},
    {215, bow, OBSIDIAN, VIOLET, OBSIDIAN, 0, ""},
    {216, bow, GOLD, WHITE, GOLD, 0, ""},
    {217, bow, DRED, ORANGE, ORANGE, 0, ""},
    {218, orb, 0x60e060, NONE, NONE, 0, ""},
    {219, magnet, GREEN, WHITE, NONE, 0, ""},
    {220, gadget, BLUE, NONE, NONE, 4, ""},
    {221, gadget, GREY, RED, NONE, 8, ""},
    {222, key, GOLD, NONE, NONE, 0, "+"},
    {223, bomb, 0x707888, NONE, NONE, 0, "+"},
    {224, eye, BLUE, NONE, NONE, 3, ""},
    {225, shield, GREY, BLACK, NONE, E_COIN, ""},
    {226, glove, SKIN, BLUE, NONE, 3, ""},
    {227, misc, PURPLE, GREEN, ORANGE, 3, ""},
    {228, figure, SKIN, 0xc08060, 0xe0b080, 4, ""},
    {229, skull, 0xf0e0d0, NONE, NONE, 2, ""},
    {230, word, PAPER, RED, NONE, 'S', ""},
    {231, word, PAPER, ORANGE, NONE, 'B', ""},
    {232, word, PAPER, 0xd04060, NONE, 'H', ""},
    {233, word, PAPER, 0xc09010, NONE, 'W', ""},
    {234, word, PAPER, BLACK, NONE, 'D', ""},
    {235, word, PAPER, BLUE, NONE, 'F', ""},
    {236, gem, RED, NONE, NONE, 0, ""},
    {237, gem, BLUE, NONE, NONE, 0, ""},
    {238, gem, YELLOW, NONE, NONE, 0, ""},
    {239, gem, PURPLE, NONE, NONE, 0, ""},
    {240, gadget, CYAN, WHITE, NONE, 2, ""},
    {241, bullet, CYAN, YELLOW, YELLOW, 3, ""},
    {242, gadget, GREY, BLACK, NONE, 3, ""},
    {243, plant, RED, GREEN, NONE, 3, ""},
    {244, rocket, RED, GREY, NONE, 2, "I"},
    {245, rocket, RED, GREY, NONE, 2, "II"},
    {246, rocket, RED, GREY, NONE, 2, "III"},
    {247, rocket, GREEN, GOLD, NONE, 0, ""},
    {248, rocket, PINK, RED, NONE, 0, ""},
    {249, rocket, RED, GREEN, NONE, 0, ""},
    {250, rocket, GOLD, YELLOW, NONE, 0, ""},
    {251, rocket, DRED, RED, NONE, 0, ""},
    {252, rocket, BLACK, RED, NONE, 1, ""},
    {253, potion, PURPLE, WHITE, NONE, E_ARROW_UP, ""},
    {254, wings, 0xb0f0f0, PINK, 0xf0d0f0, 1, ""},
    {255, wings, 0xe0dcd0, NONE, NONE, 0, ""},
    {256, wings, DRED, NONE, NONE, 2, ""},
    {257, staff, PURPLE, NONE, VIOLET, 0, ""},
    {258, staff, 0xf0b040, NONE, YELLOW, 0, ""},
    {259, staff, 0xe02050, NONE, PINK, 0, ""},
    {260, bolt, YELLOW, NONE, NONE, 0, ""},
    {261, bomb, BLACK, NONE, NONE, 1, ""},
    {262, bomb, GREEN, NONE, NONE, 0, ""},
    {263, tool, GREY, NONE, NONE, 3, ""},
    {264, tag, CYAN, BLACK, NONE, E_LETTER + '%', ""},
    {265, rune, RED, GREY, NONE, E_SWORD, ""},
    {266, rune, PINK, GREY, NONE, E_HEART, ""},
    {267, rune, YELLOW, GREY, NONE, E_CHEVRONS, ""},
    {268, rune, CYAN, GREY, NONE, E_STAR, ""},
    {269, watch, PINK, NONE, NONE, 1, ""},
    {270, food, 0xc08850, NONE, NONE, 4, ""},
    {271, rocket, BLACK, ORANGE, NONE, 0, ""},
    {272, chest, 0xc07a4a, RED, NONE, 5, ""},
    {273, scroll, 0xe8c890, RED, NONE, E_SWORD, ""},
    {274, scroll, 0xe8c890, RED, NONE, E_HEART, ""},
    {275, scroll, 0xe8c890, DGREEN, NONE, E_ARROW_UP, ""},
    {276, bullet, ORANGE, RED, NONE, 2, ""},
    {277, bomb, BLACK, NONE, NONE, 0, "1"},
    {278, word, GOLD, RED, NONE, '!', ""},
    {279, gadget, PINK, NONE, NONE, 0, ""},
    {280, figure, BLUE, BROWN, NONE, 0, ""},
    {281, figure, 0xb0b0b8, 0x909098, NONE, 0, ""},
    {282, figure, GREEN, BROWN, NONE, 0, ""},
    {283, figure, RED, BROWN, NONE, 0, ""},
    {284, figure, PURPLE, BLACK, NONE, 0, ""},
    {285, helmet, GREY, NONE, NONE, 0, ""},
    {286, heart, PINK, NONE, NONE, 3, ""},
    {287, mask, RED, SKIN, NONE, 5, ""},
    {288, creature, 0x6a9a40, 0x90c060, NONE, 5, ""},
    {289, boots, LEATHER, TAN, NONE, 0, ""},
    {290, boots, SILVER, WHITE, NONE, 0, ""},
    {291, boots, GOLD, WHITE, NONE, 0, ""},
    {292, sword, SILVER, BLACK, NONE, 3, ""},
    {293, skull, GOLD, NONE, NONE, 0, ""},
    {294, chest, 0xc07a4a, NONE, NONE, 6, ""},
    {295, arrows, LIME, NONE, NONE, 3, ""},
    {296, figure, ORANGE, GREY, NONE, 0, ""},
    {297, bullet, LIME, PURPLE, NONE, 0, ""},
    {298, glove, SKIN, BLUE, NONE, 1, ""},
    {299, tool, 0xd0a060, NONE, NONE, 4, ""},
    {300, misc, WHITE, NONE, NONE, 13, ""},
    {301, figure, WHITE, NONE, NONE, 2, ""},
    {302, gadget, WHITE, ORANGE, NONE, 6, ""},
    {303, misc, GREY, BROWN, NONE, 18, ""},
    {304, bomb, BLACK, ORANGE, NONE, 5, ""},
    {305, bomb, BLACK, NONE, NONE, 2, ""},
    {306, button, RED, BLACK, NONE, 1, ""},
    {307, misc, 0xe040e0, CYAN, LIME, 14, ""},
    {308, chest, RED, GOLD, NONE, 1, ""},
    {309, misc, BLUE, NONE, NONE, 15, ""},
    {310, gadget, GREY, NONE, NONE, 9, ""},
    {311, bullet, 0xe8d070, 0xb0a040, 0xe8d070, 3, ""},
    {312, bullet, BLACK, GREY, NONE, 1, ""},
    {313, bullet, SILVER, GREY, NONE, 2, ""},
    {314, door, TAN, BROWN, NONE, 2, ""},
    {315, door, TAN, BROWN, NONE, 3, ""},
    {316, beast, 0xe8e0d0, TAN, NONE, 1, ""},
    {317, door, BLUE, NONE, NONE, 0, ""},
    {318, door, GOLD, NONE, NONE, 0, ""},
    {319, battery, GREEN, LIME, NONE, 3, ""},
    {320, battery, RED, NONE, NONE, 0, ""},
    {321, mask, RED, NONE, NONE, 1, ""},
    {322, bullet, RED, GOLD, NONE, 0, "+"},
    {323, bullet, WHITE, GOLD, VIOLET, 3, ""},
    {324, chest, GREY, SILVER, NONE, 0, "+"},
    {325, misc, ORANGE, YELLOW, NONE, 22, ""},
    {326, bomb, BLACK, TAN, NONE, 4, ""},
    {327, key, 0x505060, NONE, NONE, 0, ""},
    {328, gadget, 0xd08040, RED, NONE, 7, ""},
    {329, misc, CYAN, BLUE, NONE, 21, ""},
    {330, flame, 0x3050f0, WHITE, NONE, 0, "+"},
    {331, bullet, RED, DRED, NONE, 2, ""},
    {332, beast, RED, GOLD, NONE, 0, ""},
    {333, misc, BONE, NONE, NONE, 12, ""},
    {334, bolt, YELLOW, ORANGE, NONE, 2, ""},
    {335, bottle, PURPLE, LIME, BLACK, E_SKULL, ""},
    {336, ice, 0xe8f4ff, NONE, NONE, 2, ""},
    {337, coin, GOLD, NONE, NONE, 3, ""},
    {338, button, BLACK, RED, NONE, 2, ""},
    {339, staff, LIME, PURPLE, NONE, 2, ""},
    {340, helmet, DGREEN, NONE, NONE, 2, ""},
    {341, figure, GREY, NONE, NONE, 1, ""},
    {342, door, BROWN, YELLOW, NONE, 1, ""},
    {343, hat, BROWN, BLACK, NONE, 2, ""},
    {344, beast, TEAL, LIME, NONE, 3, ""},
    {345, misc, GOLD, NONE, NONE, 9, ""},
    {346, magnet, BLACK, ORANGE, NONE, 0, ""},
    {347, mask, YELLOW, NONE, NONE, 2, ""},
    {348, misc, RED, DRED, NONE, 11, ""},
    {349, skull, BONE, GREY, NONE, 1, ""},
    {350, bomb, DRED, NONE, NONE, 1, ""},
    // the god-shop weapons and the character's own item
    {500, glove, SKIN, NONE, YELLOW, 4, ""},
    {501, misc, SILVER, NONE, NONE, 10, ""},
    {502, flame, ORANGE, YELLOW, NONE, 3, ""},
    {503, target, GOLD, WHITE, NONE, 1, ""},
    {504, wind, GREEN, LIME, NONE, 3, ""},
    {505, gem, PINK, NONE, NONE, 2, ""},
    // banner-only ids
    {803, key, SILVER, NONE, NONE, 0, ""},
    {804, heart, RED, NONE, NONE, 4, ""},
    {805, bomb, 0x405070, NONE, NONE, 0, ""},
    {806, rocket, WHITE, RED, NONE, 0, ""},
    {998, crown, GOLD, RED, BLUE, 0, ""},
    {999, misc, 0x7a4a28, NONE, NONE, 26, ""},
};
// clang-format on

// The choice chest's coin banners: a coin over the amount.
struct CoinBanner {
    int id;
    // Drawn character by character, so the sign has to be part of the text.
    const char* text;
    uint32_t colour;
};
// A badge holds a numeral or a single sign, which has no room for an amount such as -99, so these
// ids have their own table and painter. They must stay out of kIcons, or item_icon_ids would
// return them twice.
const CoinBanner kCoinBanners[] = {{800, "-99", RED}, {801, "-5", RED}, {802, "+5", GREEN}};

Col col(uint32_t v) {
    return hex(v);
}

void draw_badge(Pic& p, const char* badge) {
    // Null and the empty string both mean no badge. The null test has to come first, because the
    // second test reads the character.
    if (!badge || !*badge) return;
    const Col ink = hex(0x241a28);
    if (badge[0] == 'I' || badge[0] == 'V') {
        int n = 0;
        // The first letter cannot tell I, II and III apart, so the whole text is compared. VI
        // gives 6; a text such as VII matches none of the cases and would leave n at 0.
        if (!std::strcmp(badge, "I"))
            n = 1;
        else if (!std::strcmp(badge, "II"))
            n = 2;
        else if (!std::strcmp(badge, "III"))
            n = 3;
        else if (!std::strcmp(badge, "IV"))
            n = 4;
        else if (!std::strcmp(badge, "V"))
            n = 5;
        else if (!std::strcmp(badge, "VI"))
            n = 6;
        p.stamp(numeral(n, 14, 11), hex(0xf8f0d0), ink);
        return;
    }
    // Only the first character is drawn from here on, so a longer text would lose its tail. A "+"
    // comes out green, while a sign such as "1" gets the same cream as the numerals.
    Col c = badge[0] == '+' ? hex(0x70e060) : hex(0xf8f0d0);
    p.stamp(glyph(badge[0], 12, 10), c, ink);
}

// Puts the coin in the upper part of the icon and the amount below it. The steps build on each
// other: disc, darker ring on top of it, outline, then text.
void paint_coin_banner(Pic& p, const CoinBanner& b) {
    // The coin needs only the first colour; the other two are left at their default and are not
    // read here.
    Pal k{col(GOLD), {}, {}};
    p.fill(circle(8, 4.5, 3.6), k.a);
    // Shares its centre with the disc and takes its shade from the same gold, so a change of the
    // coin's colour carries over. Drawn before the disc, it would be covered.
    p.flat(ring(8, 4.5, 2.4, 1.4), dark(k.a, 0.25));
    // Comes before the text so that it works on the coin alone; the amount gets its own dark ink
    // from stamp.
    p.outline();
    Mask text;
    int n = int(std::strlen(b.text));
    // Centres the text on x = 8. Characters are set 4 pixels apart, and the gap after the last one
    // is not counted. "-99" is 3 * 4 - 1 = 11 wide, so x is 8 - 5 = 3 and the characters start at
    // 3, 7 and 11; "-5" is 7 wide and starts at 5 and 9.
    int x = 8 - (n * 4 - 1) / 2;
    // All characters are gathered into one mask and stamped together, so the ink of one cannot
    // land on the colour of its neighbour.
    for (int i = 0; i < n; ++i) text |= glyph(b.text[i], x + i * 4, 10);
    p.stamp(text, col(b.colour), hex(0x241a28));
}

// Finds the design of an id, or null when kIcons has no row for it. That includes the coin banners
// 800 to 802, which paint_item_icon has to look for separately.
const IconDesign* icon_design(int id) {
    static const std::unordered_map<int, const IconDesign*> by_id = [] {
        std::unordered_map<int, const IconDesign*> m;
        // The map holds pointers into kIcons, which exists for the whole run, so the results never
        // dangle. Assignment through the index operator lets a later row replace an earlier one
        // with the same id.
        for (const IconDesign& s : kIcons) m[s.id] = &s;
        return m;
    }();
    auto it = by_id.find(id);
    return it == by_id.end() ? nullptr : it->second;
}

// Copies the picture pixel for pixel into an image of the same kSize square, without scaling. Both
// painting paths end here, as does an id that has no design.
eng::Image to_image(const Pic& p) {
    eng::Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) img.set(x, y, p.at(x, y));
    return img;
}

// Returns the index stored in the sprite's row, not the row's position in kSprites, and -1 for an
// unknown name. Callers must test for -1 before they use the result with the sprite bank.
int sprite_index_of(const std::string& name) {
    // The sprite table by name (the first row of a name), made once.
    static const std::unordered_map<std::string, int> by_name = [] {
        std::unordered_map<std::string, int> m;
        // emplace does nothing when the name is already present, which is what keeps the first
        // row. Assigning through the index operator would keep the last one instead.
        for (std::size_t i = 0; i < kSpriteCount; ++i) m.emplace(kSprites[i].name, kSprites[i].index);
        return m;
    }();
    auto it = by_name.find(name);
    return it == by_name.end() ? -1 : it->second;
}

}  // namespace

// Joins the ids of both tables into one list, which registration and the contact sheet walk. The
// list is made once, and the returned reference stays valid for the whole run.
const std::vector<int>& item_icon_ids() {
    static const std::vector<int> ids = [] {
        std::vector<int> v;
        for (const IconDesign& s : kIcons) v.push_back(s.id);
        for (const CoinBanner& b : kCoinBanners) v.push_back(b.id);
        // The banners are appended after the whole of kIcons, so without sorting 800 to 802 would
        // come after 999. Sorted, they stand between 505 and 803.
        std::sort(v.begin(), v.end());
        return v;
    }();
    return ids;
}

// Paints one icon from scratch on every call and keeps nothing, so the same id gives the same
// design each time. An id found in neither table is no error: the picture is returned with nothing
// drawn on it.
eng::Image paint_item_icon(int id) {
    Pic p;
    for (const CoinBanner& b : kCoinBanners)
        if (b.id == id) {
            // A banner is finished at this point: it has been outlined and has its text, so it
            // must return before the motif path could outline it again.
            paint_coin_banner(p, b);
            return to_image(p);
        }
    if (const IconDesign* s = icon_design(id)) {
        // The motif draws straight into the picture, and v goes to it unchecked, so a new table
        // row must use a value that its motif understands.
        s->motif(p, Pal{col(s->a), col(s->b), col(s->c)}, s->v);
        // Outlining before the badge keeps the badge out of the outline step. In the other order
        // the outline would also take in the badge, which already brings its own ink.
        p.outline();
        draw_badge(p, s->badge);
    }
    return to_image(p);
}

// Gives each icon id a painted sprite unless suitable art is already there. The link between item
// and sprite is the name: item_icon_name gives it, and sprite_index_of turns it into the index
// under which the bank is asked and filled.
void register_item_icons() {
    for (int id : item_icon_ids()) {
        std::string name = item_icon_name(id);
        int index = sprite_index_of(name);
        if (index < 0) {
            // A missing name costs only this one icon. It is logged with its id, and the loop goes
            // on with the rest.
            eng::log("item icons: no sprite named {} for item {}", name, id);
            continue;
        }
        const eng::SpriteInfo* have = eng::sprites().get(index);
        // Existing art is kept only if all of this holds: the bank has an entry at the index, the
        // entry bears the expected name, its art is not empty and its width is kSize. If one test
        // fails, the painted sprite is added under that index. The null test must stay in front,
        // since the others read through the pointer.
        if (have && have->name == name && !have->art.empty() && have->width == kSize) continue;
        eng::sprites().add(painted_sprite(index, 1, kSize, kSize, 1));
        // The sprite is added first, so that the index has an entry when its frame 0 gets the
        // painter. The id is captured by value because the loop variable is gone by the time a
        // stored painter runs. The painter replaces the whole image it is given.
        eng::sprites().set_frame_painter(index, 0, [id](eng::Image& out) { out = paint_item_icon(id); });
    }
}

// Lays all icons out in id order, row by row, each enlarged by a whole factor. The number of
// columns must be at least 1, because it is used as a divisor. The icons are painted afresh here,
// not fetched from the sprite bank, so art that registration left in place does not show up.
eng::Image item_icon_contact_sheet(int columns, int scale) {
    const std::vector<int>& ids = item_icon_ids();
    // Each cell is the enlarged icon plus a gap of 4 pixels.
    const int cell = kSize * scale + 4;
    // Rounds up so that a last, partly filled row still gets its space: 25 ids in 10 columns give
    // (25 + 9) / 10 = 3 rows, where plain division would give 2.
    const int rows = int((ids.size() + size_t(columns) - 1) / size_t(columns));
    // The extra 4 pixels match the offset of the first cell, so the margin is the same on all four
    // sides. The fill colour stays visible in the gaps and in unused cells of the last row.
    eng::Image sheet(columns * cell + 4, rows * cell + 4, eng::rgba(40, 36, 52));
    for (size_t i = 0; i < ids.size(); ++i) {
        eng::Image icon = paint_item_icon(ids[i]);
        // The remainder picks the column and the quotient the row: with 10 columns, icon 23 goes
        // to column 3 of row 2, both counted from 0.
        int ox = 4 + int(i % size_t(columns)) * cell, oy = 4 + int(i / size_t(columns)) * cell;
        for (int y = 0; y < kSize * scale; ++y)
            for (int x = 0; x < kSize * scale; ++x) {
                // Whole-number division repeats each source pixel scale times in both directions,
                // which keeps the edges hard. At scale 3, x values 0 to 2 read column 0 and 3 to 5
                // read column 1.
                uint32_t px = icon.get(x / scale, y / scale);
                // The squares of the checkerboard are two icon pixels wide, whatever the scale. At
                // scale 3 that makes 6 sheet pixels: x 0 to 5 falls in the first square, 6 to 11
                // in the second. Counting starts anew in each cell, so the pattern sits the same
                // way behind every icon.
                bool check = ((x / (scale * 2)) + (y / (scale * 2))) % 2 == 0;
                uint32_t bg = check ? eng::rgba(58, 54, 72) : eng::rgba(50, 46, 62);
                // The top byte is the alpha. A pixel with alpha 0 shows the checkerboard, which
                // sets empty areas apart from dark ones; any other pixel is written as it is,
                // without blending.
                sheet.set(ox + x, oy + y, (px >> 24) ? px : bg);
            }
    }
    return sheet;
}

}  // namespace game
