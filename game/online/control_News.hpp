// The news controller: it fetches the news feed ("feed.php") in the current text language at its creation
// and holds it, split at "|", once an answer to its request arrives with success while a connection is
// present. A feed of fewer than six "|" is not held: the controller removes itself. No screen of the game
// shows the feed; a room that wants it places the controller.
#pragma once
#include <string>
#include <vector>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class control_News : public eng::Instance {
public:
    TOWER_OBJECT(control_News)

    double Loaded = 0;               // 1 once a feed was taken
    double HTTP = -1;                // the id of its feed request
    std::string Cadena;              // the feed as received
    std::vector<std::string> level;  // its pieces

    void create() override;
    void asyncEvent(const eng::AsyncEvent& e) override;
    void fields(eng::Archive& a) override;
};

}  // namespace game
