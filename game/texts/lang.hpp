// The text lookup: every text the game shows in its own words comes from here, by its id (text_ids.hpp), in
// Spanish or English.
//
// The language is decided anew on every lookup, from the system language and, while the Steam features
// are on (`global.STEAM`), the Steam client's language; developer mode (`global.DEBUG_MODE`) forces
// English. Each lookup records its decision in `global.Language` (0 Spanish, 1 English), so a value written
// there by anything else lasts only until the next lookup.
//
// A "#" in a text is a line break when drawn through the text-drawing routines, "\#" a literal "#". The
// answers are references to texts that live as long as the program; lookups allocate nothing.
#pragma once
#include <string>

#include "texts/text_ids.hpp"

namespace game {

enum class Language { Spanish = 0, English = 1 };

// The language of a lookup made now (the decision alone: `global.Language` is not written).
Language decide_language();

// The text of `id` in the language decided by this call; sets `global.Language`. The two controls-card ids
// answer the empty text: their answer is an image, see lang_image.
const std::string& lang(int id);
// The controls card of id 29 (touch) or 5011 (keyboard and mouse) in the language decided by this call, as a
// sprite index; sets `global.Language`. Other ids answer -1.
int lang_image(int id);

// One table's entry; an id the table lacks answers the table's fallback text, "Undefined" in English and
// "Texto no encontrado" in Spanish. Only the lookup calls them.
const std::string& lang_english(int id);
const std::string& lang_spanish(int id);
int lang_english_image(int id);
int lang_spanish_image(int id);

// Whether a table holds `id` (images included).
bool lang_has(int id);

}  // namespace game
