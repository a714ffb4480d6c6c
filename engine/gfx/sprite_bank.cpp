#include "engine/gfx/sprite_bank.hpp"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/core/log.hpp"

namespace eng {

SpriteInfo& SpriteBank::add(SpriteInfo info) {
    ++generation_;
    int i = info.index;
    if (i < 0) i = int(sprites_.size());
    info.index = i;
    if (size_t(i) >= sprites_.size()) sprites_.resize(size_t(i) + 1);
    // The frames of the sprite replaced are never drawn again: their painters need not run.
    for (const SpriteFrame& f : sprites_[size_t(i)].art)
        if (f.pending) settle(f);
    for (const SpriteFrame& f : info.art)
        if (f.pending) {
            ++pending_;
            ++page_pending_[size_t(f.page)];
        }
    by_name_[info.name] = i;
    sprites_[size_t(i)] = std::move(info);
    return sprites_[size_t(i)];
}

namespace {
constexpr int kPage = 1024;
// A page whose pixels are made the first time a frame is painted into it or it is read.
Image empty_page(int w, int h, std::vector<uint32_t>& page_pending) {
    page_pending.push_back(0);
    Image page;
    page.w = w;
    page.h = h;
    return page;
}
}  // namespace

Image& SpriteBank::page_pixels(int p) const {
    Image& page = const_cast<Image&>(pages_[size_t(p)]);
    if (page.px.empty()) page.px.assign(size_t(page.w) * size_t(page.h), 0);
    return page;
}

SpriteFrame SpriteBank::pack(int img_w, int img_h) {
    const int w = img_w + 1, h = img_h + 1;  // one pixel of gutter
    if (w > kPage || h > kPage) {
        // A picture larger than a page gets a page of its own.
        pages_.push_back(empty_page(img_w, img_h, page_pending_));
        shelf_x_ = kPage;
        shelf_y_ = kPage;
        shelf_h_ = 0;
        return {int(pages_.size()) - 1, 0, 0};
    }
    if (pages_.empty() || pages_.back().w != kPage) {
        pages_.push_back(empty_page(kPage, kPage, page_pending_));
        shelf_x_ = shelf_y_ = shelf_h_ = 0;
    }
    if (shelf_x_ + w > kPage) {
        shelf_y_ += shelf_h_;
        shelf_x_ = 0;
        shelf_h_ = 0;
    }
    if (shelf_y_ + h > kPage) {
        pages_.push_back(empty_page(kPage, kPage, page_pending_));
        shelf_x_ = shelf_y_ = shelf_h_ = 0;
    }
    SpriteFrame f{int(pages_.size()) - 1, shelf_x_, shelf_y_};
    shelf_x_ += w;
    shelf_h_ = std::max(shelf_h_, h);
    return f;
}

void SpriteBank::set_frame_pixels(int index, int frame, const Image& pixels) {
    SpriteInfo* s = get_mut(index);
    if (!s || frame < 0 || frame >= s->frames) return;
    if (s->art.size() != size_t(s->frames)) s->art.assign(size_t(s->frames), SpriteFrame{});
    SpriteFrame& f = s->art[size_t(frame)];
    if (f.pending) settle(f);
    f = pack(pixels.w, pixels.h);
    page_pixels(f.page).blit(pixels, f.x, f.y);
    ++pixels_generation_;
}

void SpriteBank::set_frame_painter(int index, int frame, FramePainter paint) {
    SpriteInfo* s = get_mut(index);
    if (!s || frame < 0 || frame >= s->frames || !paint) return;
    if (s->art.size() != size_t(s->frames)) s->art.assign(size_t(s->frames), SpriteFrame{});
    SpriteFrame& f = s->art[size_t(frame)];
    if (f.pending) settle(f);
    f = pack(s->width, s->height);
    f.painter = int(painters_.size());
    f.pending = true;
    ++pending_;
    ++page_pending_[size_t(f.page)];
    painters_.push_back({std::move(paint), s->width, s->height});
}

// Runs the frame's painter into its place; safe on several threads at once for different frames, since
// their places do not overlap, once the page's pixels are made. Leaves `pending` to the caller.
void SpriteBank::paint_into(const SpriteFrame& f) const {
    const Painter& p = painters_[size_t(f.painter)];
    const int w = p.w, h = p.h;
    Image img;
    p.paint(img);
    if (img.w != w || img.h != h)
        log("sprite bank: a frame painted at {} x {} has a place of {} x {}; the place clips it", img.w,
            img.h, w, h);
    Image& page = page_pixels(f.page);
    page.blit_part(img, 0, 0, std::min(w, img.w), std::min(h, img.h), f.x, f.y);
}

// Called on the drawing thread once a frame's pixels are in place: the kept runs of texels are found again.
void SpriteBank::settle(const SpriteFrame& f) const {
    ++pixels_generation_;
    f.pending = false;
    if (pending_ > 0) --pending_;
    if (page_pending_[size_t(f.page)] > 0) --page_pending_[size_t(f.page)];
}

void SpriteBank::run_painter(const SpriteFrame& f) const {
    paint_into(f);
    settle(f);
}

const Image* SpriteBank::page(int p) const {
    if (p < 0 || size_t(p) >= pages_.size()) return nullptr;
    page_pixels(p);
    if (page_pending_[size_t(p)] > 0)
        for (const SpriteInfo& s : sprites_)
            for (const SpriteFrame& f : s.art)
                if (f.pending && f.page == p) {
                    paint_into(f);
                    settle(f);
                }
    return &pages_[size_t(p)];
}

void SpriteBank::paint_all(int threads, bool again) {
    std::vector<const SpriteFrame*> jobs;
    for (const SpriteInfo& s : sprites_)
        for (const SpriteFrame& f : s.art)
            if (f.pending || (again && f.painter >= 0)) jobs.push_back(&f);
    for (const SpriteFrame* f : jobs) page_pixels(f->page);  // before the threads share the pages
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t k = next++; k < jobs.size(); k = next++) paint_into(*jobs[k]);
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads && size_t(t) < jobs.size(); ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    for (const SpriteFrame* f : jobs) f->pending = false;
    ++pixels_generation_;
    pending_ = 0;
    std::fill(page_pending_.begin(), page_pending_.end(), 0u);
}

bool SpriteBank::paint_some(const std::function<bool()>& more) {
    for (; pending_ > 0 && next_pending_sprite_ < sprites_.size(); ++next_pending_sprite_) {
        const SpriteInfo& s = sprites_[next_pending_sprite_];
        for (const SpriteFrame& f : s.art)
            if (f.pending) {
                if (!more()) return true;
                paint_into(f);
                settle(f);
            }
    }
    // Sprites registered later than the pass reached start it again from the first index.
    if (pending_ > 0) next_pending_sprite_ = 0;
    return pending_ > 0;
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
