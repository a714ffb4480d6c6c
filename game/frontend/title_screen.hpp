// The room code of the title screens and the completion check they run.
#pragma once

namespace game {

// The completion check: unless the everything-completed flag is stored, every character's progress keys
// 0 .. last_mark and every challenge are tested in order, stopping at the first that is not set; when all
// are, the flag is stored, GAME_COMPLETED set and the achievement reported. Answers whether it was set now.
bool completion_check(int last_mark);

// The creation code of room_Title (windows = false) and of its twin room_Title_Windows, which neither
// hands the save file to the cloud nor asks for the last two progress keys. room_Title hands it over only
// on a phone, where the store game service keeps the cloud copy.
void title_room_create(bool windows);

}  // namespace game
