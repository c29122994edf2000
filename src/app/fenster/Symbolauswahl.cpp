/*
 * Lists the symbols at a slice, checks a stored selection against the score, and moves the
 * selection on (W), one staff space sideways (M/N) or by a drag offset. The selection holds raw
 * pointers that edits or undo may free, so every move passes Pruefe first. Only then is the cursor
 * set and the edit run in the window's edit frame with a range snapshot.
 */
#include "app/fenster/Symbolauswahl.h"

#include <algorithm>

#include "app/fenster/Notenfenster.h"
#include "files/Rueckgaengig.h"
#include "model/Komposition.h"
#include "model/Notenlayout.h"
#include "model/Slice.h"
#include "model/SymbolLokaleListen.h"
#include "model/SymbolPosition.h"

namespace {
void Sammle(TSymbolListe* erstes, T_PS* slice, int stimme, std::vector<TSymbolauswahl>& liste) {
    // Temporary symbols are skipped, so they can never be marked or stepped to.
    for (TSymbolListe* s = erstes; s; s = s->GetNaechstes())
        if (!s->Temporaer) liste.push_back({s, slice, stimme});
}
} // namespace

std::vector<TSymbolauswahl> SymboleDerPosition(T_PS* slice, int stimme) {
    std::vector<TSymbolauswahl> liste;
    if (!slice) return liste;
    Sammle(slice->Symbole.get(), slice, 0, liste);
    // Voice-local symbols follow the shared ones and carry the voice number; shared ones carry 0.
    if (slice->LokaleSymbole) Sammle(slice->LokaleSymbole->GetListe(stimme), slice, stimme, liste);
    return liste;
}

TSymbolauswahl Pruefe(const TKomposition& k, const TSymbolauswahl& auswahl) {
    if (!auswahl) return {};
    // The slice pointer is compared only and is used after it is found among the score's slices.
    for (T_PS* s = k.GetErsterPlatz(); s; s = s->Nachfolger()) {
        if (s != auswahl.Slice) continue;
        // Shared symbols carry Stimme 0, so voice 1 is used to rebuild the list; the comparison
        // also matches Stimme, so a shared entry still only matches a shared entry.
        const auto symbole = SymboleDerPosition(s, std::max(1, auswahl.Stimme));
        return std::find(symbole.begin(), symbole.end(), auswahl) != symbole.end()
                   ? auswahl
                   : TSymbolauswahl{};
    }
    return {};
}

TSymbolauswahl NaechstesSymbol(TKomposition& k, const TSymbolauswahl& markiert) {
    const auto symbole = SymboleDerPosition(k.GetAktPlatz(), k.GetAktStimme());
    if (symbole.empty()) return {};
    const auto hier = std::find(symbole.begin(), symbole.end(), markiert);
    // A mark that is not at the cursor, no mark at all, and the last symbol all wrap to the first:
    // with A, B, C and C marked, A is next.
    if (hier == symbole.end() || hier + 1 == symbole.end()) return symbole.front();
    return *(hier + 1);
}

bool MarkiereNaechstesSymbol(TNotenfenster& fenster) {
    TKomposition* k = fenster.GetKomposition();
    if (!k) return false;
    const TSymbolauswahl naechstes = NaechstesSymbol(*k, fenster.GetSymbolauswahl());
    fenster.SetSymbolauswahl(naechstes);
    // A position without symbols clears the mark and answers false.
    return static_cast<bool>(naechstes);
}

bool SymbolSchritt(TNotenfenster& fenster, int richtung) {
    TKomposition* k = fenster.GetKomposition();
    const TSymbolauswahl auswahl = fenster.GetSymbolauswahl();
    if (!k || !auswahl) return false;
    // One step is one staff space in layout pixels, e.g. +10 or -10 at a spacing of 10.
    const int32_t schritt = k->GetAktLayout().Notenlinienabstand;
    return VerschiebeSymbol(fenster, auswahl, richtung > 0 ? schritt : -schritt, 0);
}

bool VerschiebeSymbol(TNotenfenster& fenster, const TSymbolauswahl& auswahl, int32_t dx,
                      int32_t dy) {
    TKomposition* k = fenster.GetKomposition();
    if (!k || !Pruefe(*k, auswahl)) return false;
    // Outside single-voice mode, voice 0 is passed to the move.
    const int stimme = k->GetEinzelstimmenmodus() ? k->GetAktStimme() : 0;
    // The range snapshot for undo starts at the cursor, so the cursor goes
    // to the symbol first.
    fenster.SetzeAktCursor(auswahl.Slice);
    fenster.Bearbeite({"Symbol verschieben"}, [&](TKomposition& komposition) {
        // The range is saved from the cursor set above, before the symbol moves.
        SichereBereich(komposition, true, 0);
        VerschiebeUm(*auswahl.Symbol, dx, dy, stimme);
    });
    return true;
}
