// The shapes the item icons are built from. Each motif paints one object in the palette it is given (main
// colour, second colour, accent); `v` picks a variant of the shape or an emblem where the motif has them.
#pragma once
#include "items/icon_painter.hpp"

namespace game::icons {

struct Pal {
    Col a, b, c;
};

using Motif = void (*)(Pic&, const Pal&, int v);

// Emblems a few motifs carry (books, shields, scrolls, tags, runes): small centred signs.
enum Emblem : int {
    E_NONE,
    E_CROSS,
    E_SWORD,
    E_HEART,
    E_ARROW_UP,
    E_STAR,
    E_GEAR,
    E_SKULL,
    E_COIN,
    E_DROP,
    E_BOLT,
    E_EYE,
    E_FLAME,
    E_SPIRAL,
    E_CIRCLE,
    E_CHEVRONS,
    E_HOURGLASS,
    E_CLOVER,
    E_ARROW_DOWN,
    E_LETTER = 1000,  // E_LETTER + 'S' draws that glyph large
};

void emblem(Pic& p, int e, int cx, int cy, Col c);

// Motifs, by the object they show.
void heart(Pic&, const Pal&, int v);   // 0 whole, 1 broken, 2 with a flame, 3 with a price tag, 4 small
void potion(Pic&, const Pal&, int v);  // round flask; v = emblem on the glass
void vial(Pic&, const Pal&, int v);    // slim tube
void bottle(Pic&, const Pal&, int v);  // tall bottle
void book(Pic&, const Pal&, int v);    // v = emblem on the cover
void scroll(Pic&, const Pal&, int v);  // v = emblem on the paper
void sword(Pic&, const Pal&, int v);   // 0 sword, 1 dagger, 2 crossed pair, 3 long knife
void bow(Pic&, const Pal&, int v);
void staff(Pic&, const Pal&, int v);  // 0 orb staff, 1 wand with a star, 2 toxic crook, 3 blue rod
void boots(Pic&, const Pal&, int v);  // 0 plain, 1 winged, 2 flames, 3 hovering, 4 skate, 5 sneaker
void glove(Pic&, const Pal&,
           int v);  // 0 glove, 1 fist, 2 gauntlet, 3 hand down, 4 pointing finger, 5 open hand
void armor(Pic&, const Pal&, int v);   // 0 breastplate, 1 jacket, 2 chain mail, 3 tunic, 4 full plate
void helmet(Pic&, const Pal&, int v);  // 0 heavy helm, 1 dwarf helm, 2 soldier helmets
void shield(Pic&, const Pal&, int v);  // v = emblem
void wings(Pic&, const Pal&, int v);   // 0 feathered pair, 1 fairy, 2 devil, 3 one bat wing, 4 one angel wing
void bullet(Pic&, const Pal&, int v);  // 0 shot, 1 big, 2 many small, 3 with trail, 4 zigzag, 5 burst
void bomb(Pic&, const Pal&, int v);    // 0 bomb, 1 big, 2 three small, 3 with fins, 4 sack
void rocket(Pic&, const Pal&, int v);  // 0 rocket, 1 big, 2 launcher
void coin(Pic&, const Pal&, int v);    // 0 coin, 1 stack, 2 pile, 3 burst of coins
void bag(Pic&, const Pal&, int v);     // money bag
void gem(Pic&, const Pal&, int v);     // 0 cut gem, 1 emerald, 2 crystal shard
void ring(Pic&, const Pal&, int v);    // 0 gem ring, 1 mail ring
void amulet(Pic&, const Pal&, int v);  // 0 pendant, 1 clover necklace, 2 ankh
void crown(Pic&, const Pal&, int v);   // 0 crown, 1 halo
void key(Pic&, const Pal&, int v);     // 0 key, 1 lockpick
void eye(Pic&, const Pal&, int v);     // 0 eye, 1 glowing, 2 on a tentacle (Cthulhu), 3 many
void skull(Pic&, const Pal&, int v);   // 0 skull, 1 winged, 2 on crossed bones
void flame(Pic&, const Pal&, int v);   // 0 flame, 1 pillar, 2 campfire, 3 trail
void ice(Pic&, const Pal&, int v);     // 0 snowflake, 1 ice block, 2 snowball
void bolt(Pic&, const Pal&, int v);    // 0 bolt, 1 half bolt, 2 bulb
void orb(Pic&, const Pal&, int v);     // 0 orb, 1 electric, 2 ringed planet, 3 black hole, 4 disc
void dice(Pic&, const Pal&, int v);    // 0 one die, 1 two-faced
void watch(Pic&, const Pal&, int v);   // 0 pocket watch, 1 stopwatch, 2 hourglass
void mask(Pic&, const Pal&, int v);    // 0 sad, 1 angry, 2 happy, 3 bandit, 4 gas mask, 5 blindfold
void glasses(Pic&, const Pal&, int v);  // 0 shades, 1 round lenses
void magnet(Pic&, const Pal&, int v);
void tool(Pic&, const Pal&, int v);      // 0 pickaxe, 1 hammer, 2 wrench, 3 whetstone, 4 baseball bat
void plant(Pic&, const Pal&, int v);     // 0 leaf, 1 clover, 2 mushroom, 3 chili
void food(Pic&, const Pal&, int v);      // 0 fish, 1 drumstick, 2 cheese, 3 frog leg, 4 cinnamon roll, 5 tea
void wind(Pic&, const Pal&, int v);      // 0 tornado, 1 spiral, 2 gust, 3 vortex
void target(Pic&, const Pal&, int v);    // 0 bullseye, 1 crosshair, 2 mark rune
void arrows(Pic&, const Pal&, int v);    // 0 four ways, 1 swap, 2 down, 3 up, 4 bounce
void battery(Pic&, const Pal&, int v);   // v = bars of charge 0 to 3; 4 = single cell
void button(Pic&, const Pal&, int v);    // 0 panic button, 1 remote, 2 detonator
void rune(Pic&, const Pal&, int v);      // a stone with emblem v
void chest(Pic&, const Pal&, int v);     // 0 chest, 1 gift box, 2 pot, 3 pot with a bomb, 4 shop stall
void door(Pic&, const Pal&, int v);      // 0 door, 1 with a sign, 2 small room, 3 big room, 4 brick wall
void hat(Pic&, const Pal&, int v);       // 0 top hat, 1 wizard hat, 2 cowboy hat, 3 turban
void creature(Pic&, const Pal&, int v);  // 0 slime, 1 ghost, 2 spider, 3 cat, 4 rat, 5 turtle shell, 6 bat
void beast(Pic&, const Pal&, int v);     // 0 dragon head, 1 ram head, 2 tentacle, 3 tail
void figure(Pic&, const Pal&, int v);    // 0 little me, 1 stone statue, 2 goddess, 3 dwarf, 4 gang, 5 dummy
void gadget(Pic&, const Pal&, int v);    // 0 syringe, 1 pill, 2 spray can, 3 plug, 4 card, 5 megaphone,
                                         // 6 glue, 7 coil, 8 gauge, 9 revolver, 10 lantern, 11 laser gun
void tag(Pic&, const Pal&, int v);       // price tag with emblem v
void misc(Pic&, const Pal&, int v);      // 0 drum, 1 boat, 2 totem, 3 rainbow, 4 boomerang, 5 sling,
                                         // 6 lance, 7 altar, 8 belt, 9 trophy, 10 scythe, 11 spikes,
                                         // 12 bone, 13 dots, 14 glitch, 15 alpha, 16 waves, 17 map,
                                         // 18 rock rain, 19 bomb cloud, 20 lasers, 21 pulse rings, 22 nova
void word(Pic&, const Pal&, int v);      // a lettered tile; v = the letter

}  // namespace game::icons
