// A saved headless screenshot that must look like a painted room, not a blank frame: read back, more than 40
// colours. With TOWER_KEEP_SCREENSHOT set, the picture is also copied there to be looked at.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/gfx/image.hpp"

namespace shots {

inline void expect_painted(const std::string& path) {
    eng::Image img;
    ASSERT_TRUE(eng::read_png(path, img));
    std::set<uint32_t> colours(img.px.begin(), img.px.end());
    EXPECT_GT(colours.size(), 40u);
    if (const char* keep = std::getenv("TOWER_KEEP_SCREENSHOT"))
        std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace shots
