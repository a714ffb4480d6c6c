#include "engine/gfx/sprite_bank.hpp"

#include <algorithm>

namespace eng {

SpriteInfo& SpriteBank::add(SpriteInfo info) {
    ++generation_;
    int i = info.index;
    if (i < 0) i = int(sprites_.size());
    info.index = i;
    if (size_t(i) >= sprites_.size()) sprites_.resize(size_t(i) + 1);
    by_name_[info.name] = i;
    sprites_[size_t(i)] = std::move(info);
    return sprites_[size_t(i)];
}

namespace {
constexpr int kPage = 1024;
}

SpriteFrame SpriteBank::pack(const Image& img) {
    const int w = img.w + 1, h = img.h + 1;  // one pixel of gutter
    if (w > kPage || h > kPage) {
        // A picture larger than a page gets a page of its own.
        pages_.emplace_back(img.w, img.h);
        pages_.back().blit(img, 0, 0);
        shelf_x_ = kPage;
        shelf_y_ = kPage;
        shelf_h_ = 0;
        return {int(pages_.size()) - 1, 0, 0};
    }
    if (pages_.empty() || pages_.back().w != kPage) {
        pages_.emplace_back(kPage, kPage);
        shelf_x_ = shelf_y_ = shelf_h_ = 0;
    }
    if (shelf_x_ + w > kPage) {
        shelf_y_ += shelf_h_;
        shelf_x_ = 0;
        shelf_h_ = 0;
    }
    if (shelf_y_ + h > kPage) {
        pages_.emplace_back(kPage, kPage);
        shelf_x_ = shelf_y_ = shelf_h_ = 0;
    }
    SpriteFrame f{int(pages_.size()) - 1, shelf_x_, shelf_y_};
    pages_.back().blit(img, shelf_x_, shelf_y_);
    shelf_x_ += w;
    shelf_h_ = std::max(shelf_h_, h);
    return f;
}

void SpriteBank::set_frame_pixels(int index, int frame, const Image& pixels) {
    SpriteInfo* s = get_mut(index);
    if (!s || frame < 0 || frame >= s->frames) return;
    if (s->art.size() != size_t(s->frames)) s->art.assign(size_t(s->frames), SpriteFrame{});
    s->art[size_t(frame)] = pack(pixels);
    ++pixels_generation_;
}

int SpriteBank::find(const std::string& name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? -1 : it->second;
}

SpriteBank& sprites() {
    static SpriteBank bank;
    return bank;
}

}  // namespace eng
