#pragma once
// Closing a score window: when the composition holds unsaved work the user
// is asked Yes/No/Cancel. Yes saves (through "save as" while the composition
// has no file yet) and closes only when the save succeeded; No closes without
// saving; Cancel keeps the window open.
#include <functional>
#include <string>

class TNotenfenster;

enum class TSchliessantwort { Ja, Nein, Abbrechen };

// What closing asks of the user; a Qt window answers with dialogs, tests
// with fixed answers.
struct TSchliessdialog {
    // The save question; `frage` already names the file.
    std::function<TSchliessantwort(const std::string& frage)> Frage;
    // "Save as" for a composition without a file: answers whether it was saved.
    std::function<bool()> SpeichernUnter;
    // A failed save is reported here, with its reason.
    std::function<void(const std::string& text)> Meldung;
};

// The question shown for the window (its file or document name framed by
// the language texts).
std::string Speicherfrage(const TNotenfenster& fenster);

// Answers whether the window may close now.
bool DarfSchliessen(TNotenfenster& fenster, const TSchliessdialog& dialog);
