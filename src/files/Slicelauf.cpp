/*
 * Helpers for slice chains held outside the score. They copy a run into a standalone chain, move
 * stored content from one slice to another, and walk a chain to test membership, count bar starts
 * or measure tick distance. Each walker follows Nachfolger from the given head, so its cost grows
 * linearly with the chain.
 */
#include "files/Slicelauf.h"

#include "files/KompositionNachLesen.h"
#include "model/Komposition.h"

std::unique_ptr<T_PS> KopiereLauf(const T_PS* erster, const T_PS* letzter) {
    std::unique_ptr<T_PS> kopf;
    T_PS* ende = nullptr;
    // The loop stops right after letzter, or at the end of the chain when letzter is never
    // reached.
    for (const T_PS* s = erster; s; s = s == letzter ? nullptr : s->Nachfolger()) {
        std::unique_ptr<T_PS> kopie = TKomposition::KopiereSlice(*s, true);
        kopie->Platzflag = s->Platzflag;
        kopie->WertT = s->WertT;
        kopie->Anmerkung = s->Anmerkung;
        // A copied part is named as a copy; this one stands for the original.
        if (kopie->TaktInfo && kopie->TaktInfo->Teil) kopie->TaktInfo->Teil->Name = s->TaktInfo->Teil->Name;
        if (!ende) {
            kopf = std::move(kopie);
            ende = kopf.get();
        } else {
            ende->HaengeAn(std::move(kopie));
            ende = ende->Nachfolger();
        }
    }
    // The links are rebuilt only once the whole copy exists, because a link can point to a slice
    // that has not been copied yet.
    VerknuepfeTakte(kopf.get());
    VerknuepfeFragmente(kopf.get());
    return kopf;
}

// The owned parts are moved and the plain values are copied, so ziel keeps its own links.
void UebernimmInhalt(T_PS& ziel, T_PS& quelle) {
    ziel.TaktInfo = std::move(quelle.TaktInfo);
    ziel.Data = std::move(quelle.Data);
    ziel.Anmerkung = std::move(quelle.Anmerkung);
    ziel.Symbole = std::move(quelle.Symbole);
    ziel.LokaleSymbole = std::move(quelle.LokaleSymbole);
    ziel.Platzflag = quelle.Platzflag;
    ziel.WertT = quelle.WertT;
    ziel.Dauer = quelle.Dauer;
    ziel.WertR = quelle.WertR;
}

bool LiegtInKette(const T_PS* kopf, const T_PS* s) {
    if (!s) return false;
    for (const T_PS* t = kopf; t; t = t->Nachfolger())
        if (t == s) return true;
    return false;
}

int AnzTaktanfaengeIn(const T_PS* kopf) {
    int anzahl = 0;
    for (const T_PS* s = kopf; s; s = s->Nachfolger())
        if (s->IstTaktanfang()) ++anzahl;
    return anzahl;
}

int64_t AbstandInKette(const T_PS* anfang, const T_PS* s) {
    int64_t abstand = 0;
    for (const T_PS* t = anfang; t; t = t->Nachfolger()) {
        // With slices of 480, 240 and 240 ticks, the third lies 720 ticks from anfang, and anfang
        // itself gives 0.
        if (t == s) return abstand;
        abstand += t->Dauer;
    }
    return -1;
}
