// Room definitions: size, view, the instances a room places in its fixed order (each followed at once by
// its own set-up code), and the room's creation code.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/types.hpp"

namespace eng {

class Instance;

struct Placement {
    ObjIndex obj = -1;
    double x = 0, y = 0;
    double xscale = 1, yscale = 1, angle = 0;
    double image_index = 0;
    int blend = 0xFFFFFF;
    std::function<void(Instance&)> code;  // per-instance set-up, runs right after the instance's Create
};

struct RoomDef {
    int index = -1;
    std::string name;
    double width = 320, height = 180;
    int background_colour = 0;  // 24-bit, blue in the high byte
    bool view_enabled = true;
    double view_w = 320, view_h = 180;
    std::vector<Placement> instances;
    std::function<void()> creation_code;
};

struct View {
    double x = 0, y = 0, w = 320, h = 180;
    bool enabled = true;
};

}  // namespace eng
