// The keys command: types keys into a score as the score window's key
// handler would, through the same handler and edit frame, and writes the
// result.
#include <iostream>
#include <ostream>

#include "app/fenster/Notenfenster.h"
#include "app/fenster/Tastenverarbeitung.h"
#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "files/Dateiring.h"
#include "model/Komposition.h"
#include "model/Navigation.h"

namespace velmor::cli {

namespace {
// Messages of the window go to standard error; typing goes on.
class TFehlerausgabe : public TFensteranzeige {
  public:
    // The count lets `BefehlTasten` tell whether a key already produced a message.
    void Meldung(const std::string& text) override {
        std::cerr << "velmor-cli keys: " << text << "\n";
        ++meldungen;
    }
    // Playback does not exist here, so Space is reported instead of being acted on.
    void WiedergabeUmschalten() override {
        Meldung("Space starts playback, which velmor-cli has not; Ctrl+Space enters a rest");
    }
    void NotendialogOeffnen() override { Meldung("there is no note dialog here"); }
    int meldungen = 0;
};

// Modifiers always appear in the order Ctrl, Shift, Alt, e.g. "Ctrl+Shift+Z".
std::string Tastenname(const TTaste& taste) {
    return std::string(taste.Strg ? "Ctrl+" : "") + (taste.Shift ? "Shift+" : "") +
           (taste.Alt ? "Alt+" : "") + taste.Name;
}

// Walks every slice from the start and counts bar starts, so bar numbers are 1-based in slice
// order. Too high a number throws `runtime_error` (exit 1), naming the real bar count.
T_PS* Taktanfang(TKomposition& k, int nummer) {
    int gezaehlt = 0;
    for (T_PS* s = k.GetErsterPlatz(); s; s = s->Nachfolger())
        if (s->IstTaktanfang() && ++gezaehlt == nummer) return s;
    throw std::runtime_error("the score has no bar " + std::to_string(nummer) + " (it has " +
                             std::to_string(gezaehlt) + ")");
}

void SetzeCursor(TNotenfenster& fenster, int stimme, int takt) {
    TKomposition& k = *fenster.GetKomposition();
    // The voice is chosen before the cursor moves, and a voice the score lacks throws.
    if (!k.SetAktStimme(stimme)) throw std::runtime_error("the score has no voice " + std::to_string(stimme));
    fenster.SetzeAktCursor(Taktanfang(k, takt));
}

std::vector<TTaste> Tasten(const std::string& text) {
    std::string unbekannt;
    auto tasten = LiesTasten(text, unbekannt);
    // `LiesTasten` names the first key it could not read in `unbekannt`.
    if (!tasten) throw Bedienfehler("unknown key '" + unbekannt + "'");
    return *tasten;
}
} // namespace

int BefehlTasten(const std::vector<std::string>& argumente, std::ostream&) {
    const TArgumente args(argumente, {"-o", "--voice", "--bar"}, {});
    // Exactly two positional arguments are needed: the score file and the whole key list as one
    // argument.
    if (args.Positionen().size() != 2) throw Bedienfehler("keys needs FILE and one quoted list of KEYS");
    const auto ausgabe = args.Wert("-o");
    if (!ausgabe) throw Bedienfehler("keys needs -o OUT.vlm");
    const int stimme = args.Zahl("--voice", 1, 1, 4);
    const int takt = args.Zahl("--bar", 1, 1, 1000000);
    const std::vector<TTaste> tasten = Tasten(args.Positionen()[1]);

    TFensteroptionen optionen;
    TFileStack ring;
    TFehlerausgabe anzeige;
    TNotenfenster fenster(optionen, ring);
    fenster.SetAnzeige(&anzeige);
    const std::string& datei = args.Positionen()[0];
    fenster.SetKomposition(LadePartitur(datei), datei);
    SetzeCursor(fenster, stimme, takt);
    TEingabezustand zustand;
    TTastenverarbeitung verarbeitung(zustand);
    // A key that did nothing and said nothing is reported too.
    for (const TTaste& taste : tasten) {
        // A key is reported only if it returned false and raised no message of its own, so no key
        // is reported twice.
        const int vorher = anzeige.meldungen;
        if (!verarbeitung.Taste(fenster, taste) && anzeige.meldungen == vorher)
            anzeige.Meldung(Tastenname(taste) + " changed nothing at the cursor");
    }
    // The score is written even when some keys were refused.
    SchreibePartitur(*ausgabe, *fenster.GetKomposition());
    return 0;
}

} // namespace velmor::cli
