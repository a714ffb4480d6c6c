// The online screens' own messages, in the game's two languages (the language that `lang` decides now).
#pragma once
#include <string>

namespace game {

// The English text or its Spanish one, by the language of a text lookup made now.
std::string online_text(const char* english, const char* spanish);

// A request whose transfer failed.
std::string text_server_unreachable();
// An export whose code did not come.
std::string text_export_failed();
// An import text that was damaged or hostile and was not taken.
std::string text_import_refused();

}  // namespace game
