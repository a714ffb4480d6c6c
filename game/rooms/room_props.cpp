/*
 * Sets how pieces on a room's floor sort and join: flat cells take a fixed depth, standing ones
 * sort by their box's bottom edge. The join looks for neighbours, so alarm 0 puts it off one
 * frame.
 */
#include "rooms/room_props.hpp"

#include "rooms/autotile.hpp"

namespace game {

void stand_on_floor(eng::Instance& self) {
    const eng::BBox& b = self.bbox();
    self.depth = b.valid ? -self.bbox_bottom() : -double(self.y);
}

void start_body_cell(eng::Instance& self) {
    self.image_speed = 0;
    self.image_index = 0;
    self.solid = true;
    self.depth = kBodyDepth;
    self.alarm[0] = 1;
}

void join_body_cell(eng::Instance& self) {
    const double x = self.x, y = self.y, kind = self.object_index;
    self.image_index =
        autotile_frame(self.place_meeting(x - 24, y, kind), self.place_meeting(x + 24, y, kind),
                       self.place_meeting(x, y - 24, kind), self.place_meeting(x, y + 24, kind));
}

}  // namespace game
