// Stand-in for the layout builder until it lands (it replaces this file): the rows are fetched as the
// builder fetches them, which renews the layout label, and only the spawn markers ("1" and "j") are
// placed, at their cells' corners, where the marker type is registered.
#include <string>
#include <vector>

#include "engine/core/api.hpp"
#include "objects.hpp"
#include "rooms/do_room_layout.hpp"
#include "rooms/layouts_index.hpp"
#include "rooms_index.hpp"

namespace game {

void do_room_layout(double id) {
    bool big = eng::room() == rm::room_Bigger;
    double ox = big ? 156 : 180, oy = big ? 84 : 108;
    int rows = big ? 7 : 5;
    std::vector<std::string> row(static_cast<size_t>(rows));
    for (int j = 0; j < rows; ++j) row[size_t(j)] = get_room(id, j);
    if (!eng::world().registry().get(obj::obj_Enemigo_Spawner)) return;
    for (int j = 0; j < rows; ++j)
        for (size_t i = 0; i < row[size_t(j)].size(); ++i) {
            char c = row[size_t(j)][i];
            if (c == '1' || c == 'j') eng::instance_create(ox + 24 * double(i), oy + 24 * j, obj::obj_Enemigo_Spawner);
        }
}

}  // namespace game
