#pragma once
// The settings the score window's logic reads. The program fills them from
// its settings object; the command line and the tests set them directly.
#include <filesystem>

struct TFensteroptionen {
    bool AutomatischeSicherung = false;           // write the composition before every edit
    std::filesystem::path Sicherungsverzeichnis;  // where those files go
    std::filesystem::path Temporaerverzeichnis;   // fallback after the first failed backup
    bool PausenMitLeertaste = false;              // Space enters a rest instead of playing
    bool TonBeiEingabe = false;                   // the entered tone is played
    bool Stimmumfangpruefung = false;             // ask before a pitch outside the voice's register
    bool Einfarbig = false;                       // the page in one colour, no voice greyed
    bool Solfege = false;                         // letter keys in the solfège layout
    bool HgleichB = false;                        // chord symbols name B natural "B"
    bool BbgleichB = false;                       // and B flat "B" where H is kept
    bool VorzeichenBeibehalten = false;           // saving stores every accidental a note has
};
