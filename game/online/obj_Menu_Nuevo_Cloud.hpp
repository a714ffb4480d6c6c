// The save transfer's buttons (the options screen's Migrate, and Export and Import on the transfer screen
// `room_Saving`). Each is a menu button: a click fades out, then its action runs. Without a network
// connection each says so (text 83) and goes to the title.
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

// Migrate (text 7036): to the transfer screen.
class obj_Menu_Nuevo_Cloud : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Cloud)
    obj_Menu_Nuevo_Cloud();
    void create() override;
    void MenuAction() override;
    bool narrow_label() const override { return true; }  // as the options' settings
};

// Export (text 7037): sends the save file's transfer text and shows the code the server keeps it under
// (text 7039 and the code, upper-cased). Only an answer with status 0 and a reply other than "" and "null"
// is a code; a failed answer shows that the export failed. Each click exports the file as it is then.
class obj_Menu_Nuevo_Cloud_Save : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Cloud_Save)
    double post = -1;  // the latest export request
    obj_Menu_Nuevo_Cloud_Save();
    void create() override;
    void MenuAction() override;
    void asyncEvent(const eng::AsyncEvent& e) override;
    void fields(eng::Archive& a) override;
};

// Import (text 7038): asks for the code (text 7040), fetches the transfer text under it and rewrites the
// save file from it (online/save_transfer.hpp), then restarts the game from its start-up. "SAVENOTFOUND"
// shows text 7041, "null" does nothing, a refused text says so and keeps the save file.
class obj_Menu_Nuevo_Cloud_Load : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Cloud_Load)
    double w = 0;        // 1 while the code prompt waits for its answer
    double post = -1;    // the import request
    double prompt = -1;  // the code prompt's dialog id
    obj_Menu_Nuevo_Cloud_Load();
    void create() override;
    void MenuAction() override;
    void asyncEvent(const eng::AsyncEvent& e) override;
    void fields(eng::Archive& a) override;
};

}  // namespace game
