// The sprite bank: every sprite by its fixed index and name, with frames, size, origin, collision box and
// default animation speed. The art painter fills in the pixels (and the precise masks) at start-up, or
// leaves a painter that fills the frame's place in the atlas the first time the frame is drawn or read.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gfx/image.hpp"

namespace eng {

// Where one painted frame lies in the bank's atlas.
struct SpriteFrame {
    int page = -1;
    int x = 0, y = 0;
    int painter = -1;              // the bank's painter of this frame; -1 when the pixels were given
    mutable bool pending = false;  // the painter has not run yet: the place in the atlas is still empty
};

// Fills `out` with the pixels of one frame (the sprite's width x height). A painter depends on nothing but
// what it holds, so it may run at any time and on any thread with the same result.
using FramePainter = std::function<void(Image& out)>;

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
    // Packs the frame's place in the atlas now (the same place its pixels would take) and leaves the
    // painting to `paint`, which runs the first time the frame is drawn or its page is read.
    void set_frame_painter(int index, int frame, FramePainter paint);
    // The page holding a frame, with the frame painted first when it was still pending.
    const Image* frame_page(const SpriteFrame& f) const {
        if (f.pending) run_painter(f);
        return f.page >= 0 && size_t(f.page) < pages_.size() ? &page_pixels(f.page) : nullptr;
    }
    // A whole page, with every frame on it painted.
    const Image* page(int p) const;
    size_t page_count() const { return pages_.size(); }
    // Paints every pending frame on `threads` threads (the pixels do not depend on the count); with
    // `again`, every frame that has a painter is painted anew.
    void paint_all(int threads = 1, bool again = false);
    // Paints pending frames in index order while `more()` answers true; answers whether any is left.
    bool paint_some(const std::function<bool()>& more);
    size_t pending_frames() const { return pending_; }

private:
    SpriteFrame pack(int w, int h);
    void run_painter(const SpriteFrame& f) const;
    void settle(const SpriteFrame& f) const;  // no longer waiting for its painter
    void paint_into(const SpriteFrame& f) const;
    Image& page_pixels(int p) const;
    struct Painter {
        FramePainter paint;
        int w, h;  // the size of the frame's place
    };
    std::vector<SpriteInfo> sprites_;
    std::vector<Image> pages_;
    std::vector<Painter> painters_;
    mutable size_t pending_ = 0;
    mutable std::vector<uint32_t> page_pending_;  // frames waiting for their painter, per page
    size_t next_pending_sprite_ = 0;              // paint_some's place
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
