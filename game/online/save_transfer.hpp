// The save transfer: the whole save file as one text (`SaveTransferText`: each line of "save.ini" followed
// by "{", the UTF-8 bytes in standard Base64 with "=" padding), and the save file rewritten from such a
// text.
//
// A text from the server is trusted with nothing: it is decoded strictly (no Base64, or no UTF-8, is
// refused), every piece must be a section header or a key = value line, and only the sections and keys of
// the save file are kept, each value checked by the save file's own domain checks. A key that is unknown or
// whose value is out of its domain is dropped (its default applies when the game reads it again), with a
// line in the log. The file is replaced whole (a temporary file renamed over it) after the old one is kept
// as "save.ini.backup"; a refused text leaves the file untouched.
#pragma once
#include <string>

namespace game {

// The transfer text of the save file as it stands on disk (every pending write of the save store closed
// first). A missing file is the empty text.
std::string ini_to_base64();

struct SaveImport {
    enum Outcome {
        Ignored,  // the text "no": nothing done
        NoLines,  // the decoded text holds no "{": the file is left as it is
        Written,  // the file was rewritten from the text
        Refused,  // damaged or hostile: the file is left as it is
    };
    Outcome outcome = Ignored;
    std::string decoded;  // the decoded text (empty when it was no Base64 or "no")
    int dropped = 0;      // keys left out (unknown, or out of their domain)
    std::string why;      // what was refused
};

// Rewrites the save file from a transfer text. After a write the save store reads the file afresh.
SaveImport base64_to_ini(const std::string& text);

// The file name of the kept copy of the save file as it was before an import.
constexpr const char* kSaveBackupFile = "save.ini.backup";

}  // namespace game
