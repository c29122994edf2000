/*
 * Keeps the held copy of a score fragment. LegeAb and the symbol and mode setters first call
 * Loesche, so each kind of content replaces the others. SetzeSlices owns the slice chain in
 * kette_, relinks its bars and fragments, and recomputes StartS, EndS and the bar count. The track
 * list is read through a cursor that GetErsteSpur resets.
 */
#include "files/Ablage.h"

#include "files/KompositionNachLesen.h"
#include "files/Slicelauf.h"
#include "model/SymbolListenOperationen.h"

TAblage::~TAblage() { FreigebenIterativ(std::move(kette_)); }

T_PS* TAblage::LegeAb(const T_PS* erster, const T_PS* letzter, int art, int anzSpuren) {
    Loesche();
    art_ = art;
    anzSpurenAngefordert_ = anzSpuren;
    SetzeSlices(KopiereLauf(erster, letzter));
    return EndS;
}

void TAblage::SetzeSlices(std::unique_ptr<T_PS> kopf) {
    FreigebenIterativ(std::move(kette_));
    kette_ = std::move(kopf);
    VerknuepfeTakte(kette_.get());
    VerknuepfeFragmente(kette_.get());
    StartS = kette_.get();
    EndS = StartS;
    while (EndS && EndS->Nachfolger()) EndS = EndS->Nachfolger();
    // For example, a run with three bar starts gives 5.
    taktzahl_ = AnzTaktanfaengeIn(StartS) + 2;
}

std::unique_ptr<T_PS> TAblage::NimmSlices() {
    // StartS is cleared, so istNotenablageLeer answers true once the chain has been moved out.
    StartS = EndS = nullptr;
    taktzahl_ = 0;
    return std::move(kette_);
}

void TAblage::LegeSymbolAb(const TSymbolListe* liste) {
    Loesche();
    art_ = ArtSymbol;
    Symbol = KopiereSymbolListe(liste);
}

void TAblage::LegeModeAb(int32_t wert) {
    Loesche();
    art_ = ArtModus;
    moduswert_ = wert;
}

void TAblage::Loesche() {
    // A null head leaves StartS and EndS null, so the walk to the last slice is skipped.
    SetzeSlices(nullptr);
    taktzahl_ = 0;
    Symbol.reset();
    spuren_.clear();
    spurLeser_ = 0;
    art_ = ArtSlices;
    moduswert_ = 0;
    anzSpurenAngefordert_ = 0;
}

void TAblage::SetSpur(int spur, const TStimmInfo* info) {
    // The list never holds more than four entries, and a repeated track number is kept again.
    if (spur < 1 || spur > MaxSpuren || static_cast<int>(spuren_.size()) >= MaxSpuren) return;
    spuren_.push_back({spur, info ? info->Copy() : nullptr});
}

int TAblage::LeseSpur(const TStimmInfo** info) {
    if (info) *info = nullptr;
    // Past the last entry, any info pointer has already been cleared.
    if (spurLeser_ >= spuren_.size()) return KeineSpur;
    const TSpurEintrag& eintrag = spuren_[spurLeser_++];
    if (info) *info = eintrag.Info.get();
    return eintrag.Spur;
}

int TAblage::GetErsteSpur(const TStimmInfo** info) {
    spurLeser_ = 0;
    return LeseSpur(info);
}

int TAblage::GetNaechsteSpur(const TStimmInfo** info) { return LeseSpur(info); }

TAblage& GetAblage() {
    static TAblage ablage;
    return ablage;
}
