/*
 * Decides whether a score window may close. A window that needs no save question closes at once;
 * otherwise the dialog callbacks ask. A Yes answer saves to the window's known target or falls
 * back to save-as. A save that throws is caught and reported through the message callback, and the
 * window then stays open.
 */
#include "app/fenster/Schliessfrage.h"

#include <exception>
#include <filesystem>

#include "app/fenster/Notenfenster.h"
#include "model/Komposition.h"
#include "model/Sprachtexte.h"

namespace {
constexpr int TextFrageAnfang = 45;
constexpr int TextFrageEnde = 46;
constexpr int TextNichtGespeichert = 186;

std::string AngezeigterName(const TNotenfenster& fenster) {
    const std::string& datei = fenster.GetDateiname();
    // The window's own file name wins and the composition's document name is only the fallback;
    // either is cut to its last path part.
    if (!datei.empty()) return std::filesystem::path(datei).filename().string();
    const TKomposition* k = fenster.GetKomposition();
    return k ? std::filesystem::path(k->Dokumentname()).filename().string() : std::string();
}

bool SpeichereVorDemSchliessen(TNotenfenster& fenster, const TSchliessdialog& dialog) {
    const std::string ziel = fenster.Speicherziel();
    // Without a save target, only a present save-as callback that reports success lets the window
    // close.
    if (ziel.empty()) return dialog.SpeichernUnter && dialog.SpeichernUnter();
    try {
        fenster.Speichere(ziel);
        return true;
    } catch (const std::exception& fehler) {
        if (dialog.Meldung) dialog.Meldung(Text(TextNichtGespeichert) + "\n" + ziel + "\n" + fehler.what());
        return false;
    }
}
} // namespace

std::string Speicherfrage(const TNotenfenster& fenster) {
    return Text(TextFrageAnfang) + " \"" + AngezeigterName(fenster) + "\" " + Text(TextFrageEnde);
}

bool DarfSchliessen(TNotenfenster& fenster, const TSchliessdialog& dialog) {
    if (!fenster.BrauchtSpeicherfrage()) return true;
    // Without anyone to ask, nothing is thrown away.
    if (!dialog.Frage) return false;
    switch (dialog.Frage(Speicherfrage(fenster))) {
    case TSchliessantwort::Nein: return true;
    case TSchliessantwort::Abbrechen: return false;
    case TSchliessantwort::Ja: return SpeichereVorDemSchliessen(fenster, dialog);
    }
    // Reached only for an answer outside the three listed; it keeps the window open.
    return false;
}
