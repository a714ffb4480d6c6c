// The co-op connection controller: a room that runs online co-op places it. At its creation it opens the
// one TCP connection to the relay (the relay address setting; none: the game stays offline), it cuts the
// relay's ServerPacket frames out of the received bytes and hands each message to pack_listen_client, it
// sends the scheduled message groups in its begin step while online, and it shows a small overlay while
// online. Its clean-up closes the connection; the co-op flags stay as they are (there is no way back from
// online, and a dropped connection is not noticed: sends to it fail silently).
//
// Damaged frames never reach the dispatcher: a frame whose two 0 bytes are not inside it is skipped; a
// length below 4 means the stream can no longer be cut into frames, so the held bytes are dropped and the
// connection is closed (global.SOCKET -1; the flags stay, so the overlay still shows the last state and
// every send is silent).
//
// A run restored from a snapshot is offline: a restored controller has no connection; it puts the co-op
// flags back to offline and goes away on its first step.
#pragma once
#include <map>
#include <set>
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class control_Networking : public eng::Instance {
public:
    TOWER_OBJECT(control_Networking)
    void create() override;
    void beginStep() override;
    void drawGui() override;
    void cleanUp() override;
    void asyncEvent(const eng::AsyncEvent& e) override;
    void fields(eng::Archive& a) override;

    // Algorithm of receiving: appends the bytes and handles every whole frame they complete.
    void receive(const std::string& bytes);

    std::string savedBuffer;  // received bytes not yet handled
    std::string cutBuffer;    // the frame being handled
    double timer_sync_faster = 0, timer_sync_medium = 0, timer_sync_long = 0;

    // For the log at clean-up (not saved).
    long long frames_handled = 0, frames_refused = 0;
    std::set<std::string> headers_seen;  // the log names the first message of each header
    bool restored = false;
    double connection = -1;  // the socket this controller opened (a second one opens none; not saved)

private:
    void refuse(const char* why);
    void close_connection();
};

// A controller's connection is open or opening and the relay has not yet placed this copy in a game (no
// "connected" yet). Headless runs with a relay do not count such frames, so that copies start together.
bool coop_waiting_for_relay();

// Cuts a data text "k|v|k|v[|]" into its key-value map (pairs while a "|" follows the key).
void pack_data_map(const std::string& data, std::map<std::string, std::string>& out);

}  // namespace game
