/*
 * Turns the floor controller's state into JSON through a dumping archive and writes it to a file,
 * starting a run first when no controller exists.
 */
#include "dungeon/floor_dump.hpp"

#include "core/boot.hpp"
#include "core/globals.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/core/api.hpp"
#include "engine/core/log.hpp"
#include "engine/store/archive.hpp"
#include "engine/store/files.hpp"

namespace game {

std::string floor_json(control_Dungeon& d) {
    eng::Archive a = eng::Archive::dumper();
    a.begin(nullptr);
    a("UNIQUE_MAP_SEED", global.UNIQUE_MAP_SEED)("Mapa_Tipo", global.Mapa_Tipo)("Mapa_Nivel",
                                                                                global.Mapa_Nivel);
    d.floor_fields(a);
    a.end();
    return a.json();
}

bool dump_floor(const std::string& path) {
    control_Dungeon* d = dungeon();
    if (!d) {
        new_game();
        // The seed has to be in place before the controller is created on the next line, because
        // its Create generates the floor.
        global.UNIQUE_MAP_SEED = new_map_seed();
        d = eng::world().create<control_Dungeon>(0, 0);
    }
    if (!d) return false;
    std::string json = floor_json(*d);
    // The newline belongs to the file alone; floor_json returns the text without it.
    json += '\n';
    if (!eng::write_file_atomic(path, json.data(), json.size())) {
        eng::log("cannot write the floor to {}", path);
        return false;
    }
    return true;
}

}  // namespace game
