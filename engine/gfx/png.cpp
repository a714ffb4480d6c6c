/*
 * Copies rectangles between 32-bit images and moves whole images to and from PNG files. Writing
 * uses libpng's classic interface, whose errors jump back into write_png; reading uses its
 * simplified interface, which reports failure by return value. Both directions pass pixels as
 * 8-bit RGBA straight from or into the image's own storage.
 */
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/core/log.hpp"
#include "engine/gfx/image.hpp"
#include "engine/store/files.hpp"

namespace eng {

void Image::blit(const Image& src, int dx, int dy) {
    blit_part(src, 0, 0, src.w, src.h, dx, dy);
}

// Pixels are overwritten, alpha included, with no blending. With sx = 0, sw = 10, dx = -3 and both
// images wide enough, x0 is 3 and x1 is 10, so seven pixels go from source column 3 to target
// column 0.
void Image::blit_part(const Image& src, int sx, int sy, int sw, int sh, int dx, int dy) {
    // Clip the columns once: the copied span of a row is the same on every row.
    int x0 = std::max({0, -dx, -sx}), x1 = std::min({sw, w - dx, src.w - sx});
    if (x1 <= x0) return;
    for (int y = 0; y < sh; ++y) {
        int ty = dy + y, fy = sy + y;
        if (ty < 0 || ty >= h || fy < 0 || fy >= src.h) continue;
        const uint32_t* from = src.px.data() + size_t(fy) * size_t(src.w) + size_t(sx + x0);
        std::copy(from, from + (x1 - x0), px.data() + size_t(ty) * size_t(w) + size_t(dx + x0));
    }
}

namespace {
void png_error_fn(png_structp p, png_const_charp msg) {
    log("png: {}", msg);
    // libpng requires that an error handler does not return.
    png_longjmp(p, 1);
}
void png_warn_fn(png_structp, png_const_charp) {}
}  // namespace

bool write_png(const std::string& path, const Image& img) {
    if (img.w <= 0 || img.h <= 0 || img.px.size() != size_t(img.w) * size_t(img.h)) {
        log("png: nothing to write to {}", path);
        return false;
    }
    // Written beside the target and renamed at the end, so a failed encode leaves an existing
    // picture at path untouched.
    std::string tmp = path + ".part";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        log("png: cannot open {} for writing", tmp);
        return false;
    }
    png_structp p = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, png_error_fn, png_warn_fn);
    png_infop info = p ? png_create_info_struct(p) : nullptr;
    if (!p || !info) {
        if (p) png_destroy_write_struct(&p, nullptr);
        std::fclose(f);
        return false;
    }
    // Built before setjmp, so a jump back from libpng does not skip its construction or
    // destructor.
    std::vector<png_bytep> rows(size_t(img.h));
    if (setjmp(png_jmpbuf(p))) {
        png_destroy_write_struct(&p, &info);
        std::fclose(f);
        std::remove(tmp.c_str());
        return false;
    }
    png_init_io(p, f);
    png_set_IHDR(p, info, png_uint_32(img.w), png_uint_32(img.h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(p, info);
    for (int y = 0; y < img.h; ++y)
        rows[size_t(y)] = reinterpret_cast<png_bytep>(const_cast<uint32_t*>(img.row(y)));
    png_write_image(p, rows.data());
    png_write_end(p, nullptr);
    png_destroy_write_struct(&p, &info);
    // Closing flushes the last buffered bytes, so a full disk may show only here; the rename
    // happens only if that succeeds.
    if (std::fclose(f) != 0 || std::rename(tmp.c_str(), path.c_str()) != 0) {
        log("png: cannot write {}", path);
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

bool read_png(const std::string& path, Image& out, std::string* why) {
    auto fail = [&](const std::string& m) {
        if (why) *why = m;
        return false;
    };
    png_image im;
    std::memset(&im, 0, sizeof im);
    im.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&im, path.c_str())) return fail(std::string("cannot read ") + path);
    im.format = PNG_FORMAT_RGBA;
    // Checked before the resize, which bounds the pixel storage at 1 GiB.
    if (im.width > 16384 || im.height > 16384) {
        png_image_free(&im);
        return fail("picture too large");
    }
    out.resize(int(im.width), int(im.height));
    if (!png_image_finish_read(&im, nullptr, out.px.data(), 0, nullptr)) {
        png_image_free(&im);
        return fail(std::string("damaged PNG ") + path);
    }
    return true;
}

}  // namespace eng
