// The sprite bank: every sprite by its fixed index and name, with frames, size, origin, collision box and
// default animation speed. The art painter fills in the pixels (and the precise masks) at start-up.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gfx/image.hpp"

namespace eng {

// Where one painted frame lies in the bank's atlas.
struct SpriteFrame {
    int page = -1;
    int x = 0, y = 0;
};

struct SpriteInfo {
    int index = -1;
    std::string name;
    int frames = 1;
    int width = 16, height = 16;
    double xorig = 0, yorig = 0;
    // Collision box in sprite pixels, inclusive (as an editor shows it).
    int bbox_left = 0, bbox_top = 0, bbox_right = 15, bbox_bottom = 15;
    double speed = 1;      // default image_speed for an instance that starts with this sprite
    bool precise = false;  // collisions use the painted shape instead of the box
    // One mask per frame (width*height, 1 = solid), present when painted; used by precise tests.
    std::vector<std::vector<uint8_t>> masks;
    // The painted frames in the atlas (empty until painted; the sprite then draws as nothing).
    std::vector<SpriteFrame> art;
};

class SpriteBank {
public:
    // Adds or replaces the sprite at info.index.
    SpriteInfo& add(SpriteInfo info);
    const SpriteInfo* get(int index) const {
        return (index >= 0 && size_t(index) < sprites_.size() && sprites_[size_t(index)].index == index)
                   ? &sprites_[size_t(index)]
                   : nullptr;
    }
    SpriteInfo* get_mut(int index) {
        ++generation_;
        return (index >= 0 && size_t(index) < sprites_.size() && sprites_[size_t(index)].index == index)
                   ? &sprites_[size_t(index)]
                   : nullptr;
    }
    int find(const std::string& name) const;  // -1 when unknown
    size_t size() const { return sprites_.size(); }
    const std::vector<SpriteInfo>& all() const { return sprites_; }
    // Grows with every sprite added or handed out for writing: an instance whose collision box was read
    // from an older bank reads it again the next time it moves.
    static uint64_t generation() { return generation_; }
    // Grows with every frame painted into the atlas: while it holds, the atlas's painted frames keep their
    // pixels and places (the rasteriser keeps what it finds in a frame's pixels under this stamp).
    static uint64_t pixels_generation() { return pixels_generation_; }

    // Sets the pixels of one frame (width x height of the sprite), packing them into the atlas.
    void set_frame_pixels(int index, int frame, const Image& pixels);
    const Image* page(int p) const {
        return p >= 0 && size_t(p) < pages_.size() ? &pages_[size_t(p)] : nullptr;
    }
    size_t page_count() const { return pages_.size(); }

private:
    SpriteFrame pack(const Image& img);
    std::vector<SpriteInfo> sprites_;
    std::vector<Image> pages_;
    // shelf packer state of the newest page
    int shelf_x_ = 0, shelf_y_ = 0, shelf_h_ = 0;
    std::unordered_map<std::string, int> by_name_;
    static inline uint64_t generation_ = 1;
    static inline uint64_t pixels_generation_ = 1;
};

SpriteBank& sprites();

// Script-style queries.
inline bool sprite_exists(int spr) {
    return sprites().get(spr) != nullptr;
}
inline int sprite_get_number(int spr) {
    auto* s = sprites().get(spr);
    return s ? s->frames : 0;
}
inline double sprite_get_width(int spr) {
    auto* s = sprites().get(spr);
    return s ? s->width : 0;
}
inline double sprite_get_height(int spr) {
    auto* s = sprites().get(spr);
    return s ? s->height : 0;
}
inline int asset_get_index(const std::string& name) {
    return sprites().find(name);
}

}  // namespace eng
