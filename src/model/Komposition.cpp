/*
 * Sets up and tears down the document and keeps its voice slots and layout groups consistent.
 * Voices sit in a fixed slot array indexed 1..Stimmzahl, where empty slots may lie between used
 * ones. Layout groups are kept dense in 1..AnzLayouts, with slot 0 reserved for single-voice mode.
 * AktLayoutNr and GespeicherteLayoutNr are adjusted when a group is removed. The work number is
 * registered in the constructor and in SetWerknummer, and unregistered before a change and in the
 * destructor.
 */
#include "model/Komposition.h"

#include <cctype>

#include "model/Ausnahmen.h"
#include "model/NotenSystem.h"
#include "model/Schrittzaehler.h"
#include "model/Sprachtexte.h"
#include "model/Vorgaben.h"
#include "model/Werknummer.h"

// A new document's file name and work number both come from the program start counter.
// Teilanfaenge starts with only its unused slot 0.
TKomposition::TKomposition()
    : Dateiname(Text(4) + std::to_string(Vorgaben().Programmstartzaehler)), Titel{Text(4)},
      Komponist{Text(9)}, Anmerkung{Text(8)}, BearbeitetVon{Text(10)}, Teilanfaenge(1, nullptr),
      Werknummer(NeueWerknummer(Vorgaben().Programmstartzaehler)),
      Hauptlayout(std::make_unique<TNotenlayout>(false)) {
    MeldeWerknummerAn(Werknummer);
    Hauptlayout->Name = Text(5);
    // Slot 0 is the single-voice layout; every voice number 1..Stimmzahl gets its own part-extract
    // layout.
    Layouts[0] = std::make_unique<TNotenlayout>(true);
    for (int stimme = 1; stimme <= Stimmzahl; ++stimme)
        Einzelstimmenlayouts[stimme] = std::make_unique<TEinzelstimmenLayout>(stimme);
}

// The undo snapshots go before the slices they hold use counts on; the chain
// is freed slice by slice so that a long score cannot overflow the stack,
// with every use count cleared first.
TKomposition::~TKomposition() {
    MeldeWerknummerAb(Werknummer);
    Hauptlayout.reset();
    Layouts[0].reset();
    ZumWerk.clear();
    Rueckgaengig.reset(); // the snapshots let go of their slices first
    Vorlagensystem.reset();
    AktPlatz = AktTaktbeginn = Markierung = nullptr;
    for (T_PS* s = ErsterPlatz.get(); s; s = s->Nachfolger()) s->Sperre = 0;
    FreigebenIterativ(std::move(ErsterPlatz));
    for (int k = 1; k <= MaxLayoutgruppen; ++k) Layouts[k].reset();
    for (auto& stimme : Einzelstimmenlayouts) stimme.reset();
}

// --- voices ---------------------------------------------------------------

int TKomposition::LetzteStimme() const {
    for (int n = Stimmzahl; n >= 1; --n)
        if (StimmInfos[n]) return n;
    return 0;
}

// Searches only up to Stimmzahl-1 and otherwise falls back to Stimmzahl, so a score with no voices
// also answers Stimmzahl.
int TKomposition::ErsteStimme() const {
    for (int n = 1; n < Stimmzahl; ++n)
        if (StimmInfos[n]) return n;
    return Stimmzahl;
}

int TKomposition::AnzStimmen() const {
    int anzahl = 0;
    for (int n = 1; n <= Stimmzahl; ++n)
        if (StimmInfos[n]) ++anzahl;
    return anzahl;
}

bool TKomposition::StimmeExistiert(int n) const {
    return n >= 1 && n <= Stimmzahl && StimmInfos[n] != nullptr;
}

TStimmInfo* TKomposition::GetStimmInfo(int n) const {
    return StimmeExistiert(n) ? StimmInfos[n].get() : nullptr;
}

int TKomposition::NeueStimme(std::unique_ptr<TStimmInfo> info) {
    // A null descriptor is refused with -1, just like a full table.
    if (!info) return -1;
    for (int n = 1; n <= Stimmzahl; ++n) {
        if (!StimmInfos[n]) {
            StimmInfos[n] = std::move(info);
            return n;
        }
    }
    return -1;
}

int TKomposition::GetMidiKanal(int n) const {
    const TStimmInfo* info = GetStimmInfo(n);
    // Channel and program both default to 1 for a voice without a descriptor or outside
    // 1..Stimmzahl.
    return info ? info->MidiKanal : 1;
}

int TKomposition::GetProgramm(int n) const {
    const TStimmInfo* info = GetStimmInfo(n);
    return info ? info->Programm : 1;
}

// The current voice and the cursor: KompositionCursor.cpp.

// --- layouts --------------------------------------------------------------

TNotenlayout& TKomposition::GetAktLayout() {
    // Single-voice mode always uses slot 0. A current number outside 1..AnzLayouts, or one
    // pointing at an empty slot, is reset to 0 together with the saved number, and the main layout
    // is answered.
    if (Einzelstimmenmodus) return *Layouts[0];
    if (AktLayoutNr >= 1 && AktLayoutNr <= AnzLayouts && Layouts[AktLayoutNr])
        return *Layouts[AktLayoutNr];
    AktLayoutNr = 0;
    GespeicherteLayoutNr = 0;
    return *Hauptlayout;
}

TNotenlayout* TKomposition::GetLayoutgruppe(int k) const {
    if (k < 0 || k > AnzLayouts) return nullptr;
    return Layouts[k].get();
}

void TKomposition::SetEinzelstimmenmodus(bool an) {
    Einzelstimmenmodus = an ? 1 : 0;
    // Entering single-voice mode sets the current number to 0; leaving it restores the saved group
    // number.
    AktLayoutNr = an ? 0 : GespeicherteLayoutNr;
}

int TKomposition::NeueLayoutgruppe() {
    // Refused in single-voice mode or once MaxLayoutgruppen groups are held; the new group is a
    // copy of the current layout appended after the last.
    if (Einzelstimmenmodus || AnzLayouts >= MaxLayoutgruppen) return 0;
    auto gruppe = GetAktLayout().Kopie();
    ++AnzLayouts;
    Layouts[AnzLayouts] = std::move(gruppe);
    AktLayoutNr = AnzLayouts;
    return AnzLayouts;
}

void TKomposition::LoescheLayoutgruppe(int k) {
    if (k < 1 || k > AnzLayouts) return;
    // Later groups move down one slot to keep 1..AnzLayouts dense. A current number past the new
    // end falls back to 0, and one after k moves down. Example: three groups, current 2, delete 1
    // gives current 1. The saved number is only reset when it lies past the new end.
    for (int i = k; i < AnzLayouts; ++i) Layouts[i] = std::move(Layouts[i + 1]);
    Layouts[AnzLayouts].reset();
    --AnzLayouts;
    if (AktLayoutNr > AnzLayouts) AktLayoutNr = 0;
    else if (AktLayoutNr > k) --AktLayoutNr;
    if (GespeicherteLayoutNr > AnzLayouts) GespeicherteLayoutNr = 0;
}

TEinzelstimmenLayout& TKomposition::GetEinzelstimmenLayout(int stimme) const {
    // A voice outside 1..Stimmzahl falls back to voice 1's layout.
    if (stimme < 1 || stimme > Stimmzahl) stimme = 1;
    return *Einzelstimmenlayouts[stimme];
}

// --- document name and identity -------------------------------------------

namespace {
bool EndetMit(const std::string& text, const std::string& ende) {
    if (text.size() < ende.size()) return false;
    // Each character of the text is lower-cased before comparing with the suffix, so the suffix
    // must be given in lower case; ".VB" then matches ".vb".
    for (size_t i = 0; i < ende.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - ende.size() + i])) != ende[i])
            return false;
    return true;
}
} // namespace

std::string TKomposition::Dokumentname() const {
    // Strips .vb or .vlm in any case from the file name, so Lied.VLM gives Lied; other names are
    // returned as they are.
    for (const std::string ende : {".vb", ".vlm"})
        if (EndetMit(Dateiname, ende)) return Dateiname.substr(0, Dateiname.size() - ende.size());
    return Dateiname;
}

void TKomposition::SetDateiname(const std::string& pfad) {
    // A path ending in .vb in any case is ignored and the old name is kept.
    if (!EndetMit(pfad, ".vb")) Dateiname = pfad;
}

void TKomposition::SetWerknummer(int32_t n) {
    MeldeWerknummerAb(Werknummer);
    Werknummer = n;
    MeldeWerknummerAn(Werknummer);
}
