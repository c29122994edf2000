// velmor-cli insert: one note entered at a place of a score file.
#include <ostream>
#include <stdexcept>

#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "model/Komposition.h"
#include "model/Navigation.h"
#include "model/NoteEinfuegen.h"

namespace velmor::cli {

namespace {
// Collects the messages entry would show in a message box.
class TMeldungen : public TEingabeHaken {
  public:
    // Messages are joined with single spaces; the first gets no leading space.
    void Meldung(const std::string& text) override { Texte += (Texte.empty() ? "" : " ") + text; }
    std::string Texte;
};

// Gives the error text for a result that is not Fertig when entry showed no message of its own.
std::string Ablehnung(int ergebnis) {
    switch (ergebnis) {
    case Eingabeergebnis::WertUngueltig:
        return "the value must lie between 1 and 215040 ticks";
    case Eingabeergebnis::KeineNoteFuerVorschlag:
        return "a grace note needs a note at that place";
    case Eingabeergebnis::TuplettAbgelehnt:
        return "the tuplet value cannot stand at that place";
    case Eingabeergebnis::Platzhalterplatz:
        return "the place is the spare slice of a free-length bar";
    default:
        return "nothing was entered at that place";
    }
}

// Bars are counted from 1 over the slices that start a bar; a number beyond the last bar throws.
T_PS* Taktanfang(const TKomposition& k, int takt) {
    int nummer = 0;
    for (T_PS* s = k.GetErsterPlatz(); s; s = s->Nachfolger())
        if (s->IstTaktanfang() && ++nummer == takt) return s;
    throw std::runtime_error("the score has no bar " + std::to_string(takt));
}

// The cursor slice `versatz` ticks into the bar; it must lie inside the bar.
T_PS* PlatzImTakt(T_PS* anfang, int versatz) {
    // The slice reached from the bar start must still belong to that bar.
    T_PS* platz = Vorruecken(anfang, versatz);
    // Example: offset 0 allows the bar start itself; a positive offset that lands on a bar start,
    // or on a slice whose bar start is another, throws.
    if (!platz || (versatz > 0 && platz->IstTaktanfang()) || GetTaktanfang(platz) != anfang)
        throw std::runtime_error("--offset " + std::to_string(versatz) + " lies outside the bar");
    return platz;
}

int Pflichtzahl(const TArgumente& args, const std::string& name, int von, int bis) {
    // Zahl alone returns its default when the option is absent, so required options are checked
    // here first.
    if (!args.Hat(name)) throw Bedienfehler("insert needs " + name);
    return args.Zahl(name, 0, von, bis);
}
} // namespace

int BefehlEinfuegen(const std::vector<std::string>& argumente, std::ostream&) {
    const TArgumente args(
        argumente, {"-o", "--voice", "--bar", "--offset", "--pitch", "--value", "--mode"}, {});
    const std::string eingabe = EinzigeEingabe(args);
    const auto ausgabe = args.Wert("-o");
    if (!ausgabe) throw Bedienfehler("insert needs -o OUT.vlm");
    const int stimme = Pflichtzahl(args, "--voice", 1, Stimmzahl);
    const int takt = Pflichtzahl(args, "--bar", 1, 1000000);
    const int tonhoehe = Pflichtzahl(args, "--pitch", -1, 127);
    const int wert = Pflichtzahl(args, "--value", 1, GroessterEingabewert);
    const int versatz = args.Zahl("--offset", 0, 0, 10000000);
    // Offset and mode are optional and default to 0.
    const int modus = args.Zahl("--mode", 0, 0, 7);

    const auto komposition = LadePartitur(eingabe);
    // SetAktStimme's answer decides whether the voice exists in this score.
    if (!komposition->SetAktStimme(stimme))
        throw std::runtime_error("the score has no voice " + std::to_string(stimme));
    // Voice and cursor are set first, since entry works at the composition's current voice and
    // place.
    komposition->SetAktPlatz(PlatzImTakt(Taktanfang(*komposition, takt), versatz));
    TNoteR r;
    r.SetTonhoehe(tonhoehe);
    r.SetNotenwert(wert);
    TMeldungen meldungen;
    TEingabeUmgebung umgebung;
    // Entry's messages reach meldungen through this hook instead of a message box.
    umgebung.Haken = &meldungen;
    const int ergebnis = NoteEinfuegen(*komposition, r, modus, true, 1, umgebung);
    if (ergebnis != Eingabeergebnis::Fertig)
        throw std::runtime_error(meldungen.Texte.empty() ? Ablehnung(ergebnis) : meldungen.Texte);
    // Nothing is written when entry fails, because the throw above comes first.
    SchreibePartitur(*ausgabe, *komposition);
    return 0;
}

} // namespace velmor::cli
