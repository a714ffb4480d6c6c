/*
 * Keeps each message as an English and Spanish pair and picks one at every call, so a change of
 * language shows from the next message on.
 */
#include "online/online_texts.hpp"

#include "texts/lang.hpp"

namespace game {

// Any language other than English gets the Spanish text. The chosen literal is copied into the
// returned string.
std::string online_text(const char* english, const char* spanish) {
    return decide_language() == Language::English ? english : spanish;
}

std::string text_server_unreachable() {
    return online_text("Could not reach the server. Please check your connection and try again.",
                       "No se pudo contactar con el servidor. Comprueba tu conexion e intentalo de nuevo.");
}

std::string text_export_failed() {
    return online_text("The save file could not be exported. Please try again.",
                       "No se pudo exportar la partida. Intentalo de nuevo.");
}

std::string text_import_refused() {
    return online_text("The save file received is damaged and was not imported. Your save file is unchanged.",
                       "La partida recibida esta danada y no se ha importado. Tu partida no ha cambiado.");
}

}  // namespace game
