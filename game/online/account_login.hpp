// The account screen `room_Login`: text fields typed through the platform's prompt, and the log-in and
// sign-up buttons, which send the fields named "name" and "pass" to the web server and report its answer.
// Nothing of the account is kept on the device; a log-in or a sign-up that succeeds leads to the title.
//
// Only an answer with status 0 counts: a failed transfer says that the server could not be reached and
// starts the form afresh. The password travels in the request's query, as the server expects, so both
// buttons refuse a plain-http server address other than the loopback address. The "pass" field is typed
// through the masked prompt and drawn masked, and no log line holds a field's text.
#pragma once
#include <string>
#include <vector>

#include "engine/core/instance.hpp"
#include "engine/core/room.hpp"
#include "frontend/parent_Menu_Nuevo.hpp"
#include "objects.hpp"

namespace eng {
class Registry;
}

namespace game {

class objTextbox : public eng::Instance {
public:
    TOWER_OBJECT(objTextbox)
    std::string text;
    double encrypted = 0;             // 1: one "*" per character is drawn, and the prompt is masked
    std::string identifier = "none";  // "name", "pass" or "none"
    double active = 0;                // not used
    double prompt = -1;               // the id of this field's open prompt

    void create() override;
    void globalLeftPressed() override;
    void asyncEvent(const eng::AsyncEvent& e) override;
    void draw() override;
    void fields(eng::Archive& a) override;
    // What the field shows: its text, or one "*" per character when it is masked.
    std::string shown() const;
};

// What the two buttons share: the request once per room start, the answer by its own id.
class AccountButton : public parent_Menu_Nuevo {
public:
    double get = -1;  // the button's request; -1 until it sends

    void create() override;
    void step() override;
    void MenuAction() override;
    void asyncEvent(const eng::AsyncEvent& e) override;
    void fields(eng::Archive& a) override;

protected:
    double wobble_radius() const override { return 8; }
    virtual bool signup() const = 0;
};

class obj_Menu_Login : public AccountButton {
public:
    TOWER_OBJECT(obj_Menu_Login)
    obj_Menu_Login();
    void create() override;

protected:
    bool signup() const override { return false; }
};

class obj_Menu_Signup : public AccountButton {
public:
    TOWER_OBJECT(obj_Menu_Signup)
    obj_Menu_Signup();
    void create() override;

protected:
    bool signup() const override { return true; }
};

// Whether the server address may carry a password: https, or http to the loopback address.
bool address_safe_for_passwords(const std::string& base);

// The texts of the answers (the web services' fixed English texts) and of a refused address.
extern const char* const kLoginFailed;
extern const char* const kSignupExists;
extern const char* const kSignupCreated;
std::string text_login_needs_https();

void register_account_objects(eng::Registry& reg);
// Fills in `room_Login`.
void install_account_rooms(std::vector<eng::RoomDef>& rooms);
// The developer's way in (`--login`): the boot, then `room_Login`.
void install_developer_login(std::vector<eng::RoomDef>& rooms);

namespace login_place {
constexpr double kName[2] = {320, 130};
constexpr double kPass[2] = {320, 180};
constexpr double kLogin[2] = {250, 250};
constexpr double kSignup[2] = {390, 250};
}  // namespace login_place

}  // namespace game
