#include "rooms/rooms_art.hpp"

#include "assets.hpp"
#include "engine/gfx/sprite_bank.hpp"

namespace game {

using namespace spr;

int floor_variant_count(int type) {
    if (type == 13) return 9;                // the "..." look is also its water, so it has nine frames
    if (type == 11 || type >= 14) return 5;  // Sigma's row keeps cells 5, 8 and 11 for the arena floors
    return 8;
}

namespace {

RoomSprite cell(int index, int frames = 1, double speed = 1) {
    return {index, frames, 24, 24, 0, 0, 0, 0, 23, 23, speed};
}
RoomSprite centred(int index, int frames = 1, double speed = 1) {
    return {index, frames, 24, 24, 12, 12, 0, 0, 23, 23, speed};
}
RoomSprite small(int index, int frames) {
    return {index, frames, 8, 8, 4, 4, 1, 1, 6, 6, 1};
}

std::vector<RoomSprite> build_table() {
    std::vector<RoomSprite> t;
    // Tile sheets: 24 x 24 cells, one row per floor type.
    t.push_back({sprFloorTiles, 1, 288, 384, 0, 0, 0, 0, 287, 383, 1});
    t.push_back({sprWallTiles, 1, 168, 384, 0, 0, 0, 0, 167, 383, 1});
    // The looks of the floor catalogue. A shell object stands at its cell's centre.
    const int floors[] = {sprFloorAlpha, sprFloorBeta,  sprFloorDelta, sprFloorEpsilon,
                          sprFloorGamma, sprFloorOmega, sprFloorPi,    sprFloorOhm,
                          sprFloorTau,   sprFloorTheta, sprFloorSigma, sprFloorPortal};
    for (int k = 0; k < 12; ++k) t.push_back(centred(floors[k], floor_variant_count(k + 1)));
    t.push_back(centred(sprLookEllipsis, floor_variant_count(13)));
    for (int s = sprWallAlpha; s <= sprWallPortal; ++s) t.push_back(centred(s));
    for (int s = sprCornerAlpha; s <= sprCornerPortal; ++s) t.push_back(centred(s));
    for (int s = sprCeilingAlpha; s <= sprCeilingAvarice; ++s) t.push_back(centred(s));
    t.push_back(centred(sprWallArcade));
    t.push_back(centred(sprWallCornerArcade));
    // Water and pits lie on their cell from its corner: nine joined frames each.
    for (int s : {sprWaterAlpha, sprWaterDelta, sprWaterEpsilon, sprVoid}) t.push_back(cell(s, 9));
    // Furniture at a cell's corner.
    t.push_back(cell(sprBloqueador));
    t.push_back(cell(sprBlockMonsterAppears, 6, 0.3));
    t.push_back(cell(sprBlock));
    t.push_back(cell(sprAntorcha, 4, 0.2));
    t.push_back(cell(sprRocas, 3));
    t.push_back(cell(sprSkeletons, 3));
    t.push_back(cell(sprPinchos, 4, 0));
    t.push_back(cell(sprHielo));
    t.push_back({sprRebotador, 1, 24, 24, 0, 0, 3, 3, 20, 20, 1});
    t.push_back(cell(sprBloqueadorLaser));
    for (int s : {sprSkullFlameDown, sprSkullFlameLeft, sprSkullFlameRight, sprSkullFlameUp})
        t.push_back(cell(s, 6, 0.3));
    // Furniture at a cell's centre.
    t.push_back(centred(sprDecoracion, 4, 0));
    t.push_back(centred(sprBloqueadorRojo, 5, 0));
    t.push_back(centred(sprBloqueadorAzul, 5, 0));
    t.push_back(centred(sprPinchosSuelo, 5, 0));
    t.push_back({sprSpikeBlock, 1, 24, 24, 12, 12, 1, 1, 22, 22, 1});
    t.push_back({sprBallBlock, 1, 24, 24, 12, 12, 2, 2, 21, 21, 1});
    t.push_back(centred(sprConveyorBelt, 4, 0.25));
    t.push_back(centred(sprMusicalBlock, 4, 0));
    t.push_back(centred(sprWarpBlock, 4, 0));
    t.push_back({sprPot, 4, 24, 24, 12, 12, 5, 5, 18, 21, 0.3});
    t.push_back({sprPotMonsterAppears, 6, 24, 24, 12, 12, 5, 5, 18, 21, 0.3});
    t.push_back({sprBombFlower, 2, 20, 24, 10, 21, 4, 8, 15, 23, 0});
    // The torch's glow, drawn at the cell's centre (frame 1).
    t.push_back({spr_Antorcha_Luz, 2, 96, 96, 48, 48, 0, 0, 95, 95, 1});
    // Debris and shards.
    t.push_back(small(sprFxRock, 4));
    t.push_back(small(sprBones, 4));
    t.push_back(small(sprPotPiece, 4));
    // The pot's one-shot break and the melody's sparks.
    t.push_back(centred(sprPotBreak, 5, 0.3));
    t.push_back(small(sprMusicSpark, 4));
    return t;
}

void add_geometry(const RoomSprite& s) {
    eng::SpriteInfo info = painted_sprite(s.index, s.frames, s.w, s.h, s.speed);
    info.xorig = s.xorig;
    info.yorig = s.yorig;
    info.bbox_left = s.bbox_left;
    info.bbox_top = s.bbox_top;
    info.bbox_right = s.bbox_right;
    info.bbox_bottom = s.bbox_bottom;
    eng::sprites().add(info);
}

}  // namespace

const std::vector<RoomSprite>& room_sprites() {
    static const std::vector<RoomSprite> table = build_table();
    return table;
}

void register_room_sprite_geometry() {
    for (const RoomSprite& s : room_sprites()) add_geometry(s);
}

void register_room_sprites() {
    for (const RoomSprite& s : room_sprites()) {
        add_geometry(s);
        for (int f = 0; f < s.frames; ++f)
            eng::sprites().set_frame_painter(
                s.index, f, [i = s.index, f](eng::Image& out) { out = paint_room_frame(i, f); });
    }
}

}  // namespace game
