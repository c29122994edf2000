/*
 * Runs the layout. It resets the step counter and the multi-bar counts, then runs the space
 * requirement pass and then the system loop. A mouse drag skips all of it, so the tables keep
 * their previous state.
 */
#include "engraving/Notensatz.h"

#include <limits>

#include "engraving/Mehrtaktpausen.h"
#include "engraving/Platzbedarf.h"
#include "engraving/Systemtabelle.h"
#include "model/Komposition.h"
#include "model/Schrittzaehler.h"

namespace {
void Systeme(TKomposition& komposition, TSystemtabelle& tabelle, const TLayoutAnlass& anlass) {
    // The system loop always restarts from the composition's first slice, even after an edit far
    // into the piece.
    BerechneSysteme(komposition, tabelle, 1, komposition.GetErsterPlatz(), 1, 1, anlass);
}
} // namespace

void BerechneLayout(TKomposition& komposition, TSystemtabelle& tabelle, const TLayoutAnlass& anlass) {
    if (anlass.Mausziehen) return;
    SchrittzaehlerZuruecksetzen();
    BestimmeMehrtaktzahlen(komposition.GetErsterPlatz());
    T_PS* erster = komposition.GetErsterPlatz();
    // An empty composition skips the space pass, but the systems are still computed.
    if (erster) BerechnePlatzbedarf(komposition, erster, std::numeric_limits<int>::max());
    Systeme(komposition, tabelle, anlass);
}

void AktualisiereLayout(TKomposition& komposition, TSystemtabelle& tabelle, T_PS* geaendert,
                        int taktzahl, const TLayoutAnlass& anlass) {
    if (anlass.Mausziehen) return;
    SchrittzaehlerZuruecksetzen();
    BestimmeMehrtaktzahlen(komposition.GetErsterPlatz());
    // A null changed slice skips the space pass, but the systems are still recomputed over the
    // whole piece.
    if (geaendert) BerechnePlatzbedarf(komposition, geaendert, taktzahl);
    Systeme(komposition, tabelle, anlass);
}
