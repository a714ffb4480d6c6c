// The default Draw event: an instance with no Draw event of its own shows its sprite. The drawing module
// installs the real routine; until then (and in tests without it) nothing is drawn.
#pragma once

namespace eng {

class Instance;
using DrawSelfFn = void (*)(Instance&);
void set_draw_self(DrawSelfFn fn);
void draw_self(Instance& i);

}  // namespace eng
