/*
 * Implements the note and grace-note entries of a voice. A TNote holds pitch, value, volume and
 * display fields and converts to and from the TNoteR record. Its ornaments form a singly linked
 * chain of TVerziehrNote owned through verzierung_, which is appended to, copied and freed by
 * walking that link. Changes to the articulation shift and the staff position are passed to every
 * chord tone reached through GetAkkordton. Setting a pitch clears its spelling, except that
 * SetUpdateNote keeps it when the pitch stays the same.
 */
#include "model/Note.h"

#include <algorithm>

namespace {
int16_t Auf16Bit(int32_t w) {
    // Clamping before the cast saturates instead of wrapping: 40000 becomes 32767.
    return static_cast<int16_t>(std::clamp<int32_t>(w, INT16_MIN, INT16_MAX));
}
int8_t AufTonhoehe(int32_t w) {
    return static_cast<int8_t>(std::clamp<int32_t>(w, -128, 127));
}
} // namespace

TNote::TNote(const TNoteR& r) {
    // During construction the call runs TNote's own SchreibeNote; a derived override could not run
    // here anyway.
    TNote::SchreibeNote(r);
}

TNote::~TNote() {
    // The chain is unlinked node by node, so a long chain does not destroy itself through nested
    // destructor calls.
    DeleteVerzierung();
}

// verzierung_ is not copied, so the copy starts without ornaments; KopiereEinzeln appends copies
// of them.
TNote::TNote(const TNote& von)
    : TNotenPlatz(von), Tonhoehe(von.Tonhoehe), Lautstaerke(von.Lautstaerke),
      Notenwert(von.Notenwert), MidiKuerzung(von.MidiKuerzung), Nachschlag(von.Nachschlag),
      Artikulation(von.Artikulation), Artikulation2(von.Artikulation2), Kopfform(von.Kopfform),
      Schluessel(von.Schluessel), Lage(von.Lage),
      Artikulationsverschiebung(von.Artikulationsverschiebung), Saite(von.Saite),
      Fingersatz(von.Fingersatz) {}

std::unique_ptr<TNote> TNote::CopyNote() const {
    auto kopie = Copy();
    // Relies on Copy of a TNote yielding a TNote; the static_cast does not check this.
    return std::unique_ptr<TNote>(static_cast<TNote*>(kopie.release()));
}

// ---------------------------------------------------------------- fields

void TNote::SetArtikulationsverschiebung(int8_t wert) {
    // Chord tones are moved by the difference, which keeps their offsets. Example: head 2 → 5
    // moves a chord tone from 3 to 6. Chord tones that are not notes are skipped.
    const int differenz = wert - Artikulationsverschiebung;
    Artikulationsverschiebung = wert;
    for (TNotenPlatz* t = GetAkkordton(); t; t = t->GetAkkordton())
        if (TNote* n = t->AlsNote())
            n->Artikulationsverschiebung =
                static_cast<int8_t>(n->Artikulationsverschiebung + differenz);
}

void TNote::SetLage(uint8_t lage) {
    Lage = lage;
    for (TNotenPlatz* t = GetAkkordton(); t; t = t->GetAkkordton())
        if (TNote* n = t->AlsNote()) n->Lage = lage;
}

void TNote::Setlautstaerke(int32_t wert) {
    Lautstaerke = Auf16Bit(wert);
}

void TNote::SetTonhoehe(int32_t tonhoehe) {
    // The value is capped at 127 first, so only the lower clamp at −128 can still apply. Both
    // accidental codes and their flags are cleared.
    Tonhoehe = AufTonhoehe(std::min(tonhoehe, 127));
    Vorzeichen = 0;
    Vorzeichen2 = 0;
    Flags &= ~(Vorgabe::VorzeichenGesetzt | Vorgabe::VorzeichenGezeigt | Vorgabe::Vorzeichen2);
}

// ---------------------------------------------------------------- note record

void TNote::SchreibeNote(const TNoteR& r) {
    // SetTonhoehe runs first and clears the spelling, which SetUpdateNote relies on.
    SetTonhoehe(r.GetTonhoehe());
    Notenwert = r.GetNotenwert();
    Lautstaerke = Auf16Bit(r.GetLautstaerke());
    MidiKuerzung = r.GetMidiKuerzung();
    Nachschlag = r.GetNachschlag();
    Artikulation = r.GetArtikulation();
    Artikulation2 = r.GetArtikulation2();
    Kopfform = r.GetKopfform();
    Artikulationsverschiebung = r.GetArtikulationsverschiebung();
    SchreibePositionsfelder(r);
}

void TNote::SetUpdateNote(const TNoteR& r) {
    // The spelling is saved before SchreibeNote clears it and is restored only when the pitch is
    // unchanged.
    const int8_t alt = Tonhoehe;
    const uint8_t v1 = Vorzeichen, v2 = Vorzeichen2;
    const uint32_t vorzeichenflags =
        Flags & (Vorgabe::VorzeichenGesetzt | Vorgabe::VorzeichenGezeigt | Vorgabe::Vorzeichen2);
    SchreibeNote(r);
    if (Tonhoehe == alt) { // same pitch: keep its spelling
        Vorzeichen = v1;
        Vorzeichen2 = v2;
        Flags |= vorzeichenflags;
    }
}

TNoteR TNote::GetNoteR() const {
    TNoteR r;
    r.SetTonhoehe(Tonhoehe);
    r.SetNotenwert(Notenwert);
    r.SetLautstaerke(Lautstaerke);
    r.SetMidiKuerzung(MidiKuerzung);
    r.SetNachschlag(Nachschlag);
    r.SetArtikulation(Artikulation);
    r.SetArtikulation2(Artikulation2);
    r.SetKopfform(Kopfform);
    r.SetArtikulationsverschiebung(Artikulationsverschiebung);
    LiesPositionsfelder(r);
    return r;
}

// ---------------------------------------------------------------- accidentals

bool TNote::LoescheVorzeichen(bool tonhoeheBehalten, bool zweites) {
    uint8_t& code = zweites ? Vorzeichen2 : Vorzeichen;
    if (code == 0) return false;
    // A negative pitch, or a pitch already at 127 (code 1) or 0 (code 3), keeps its value; codes
    // other than 1 and 3 only reset the code.
    if (!tonhoeheBehalten && Tonhoehe >= 0) {
        if (code == 1 && Tonhoehe < 127)
            ++Tonhoehe; // a flat removed: the step's natural is higher
        else if (code == 3 && Tonhoehe > 0)
            --Tonhoehe; // a sharp removed: lower
    }
    code = 0;
    return true;
}

// ---------------------------------------------------------------- copy and transposition

std::unique_ptr<TNotenPlatz> TNote::KopiereEinzeln() const {
    std::unique_ptr<TNote> kopie(new TNote(*this));
    KopiereVerzierungenNach(*kopie);
    return kopie;
}

void TNote::KopiereVerzierungenNach(TNote& ziel) const {
    // ende first walks to the target's empty link, so ornaments the target already has are kept
    // and the copies follow them in order, each with its own chord chain.
    std::unique_ptr<TVerziehrNote>* ende = &ziel.verzierung_;
    while (*ende)
        ende = &(*ende)->verzierung_;
    for (const TVerziehrNote* v = verzierung_.get(); v; v = v->verzierung_.get()) {
        std::unique_ptr<TVerziehrNote> kopie(new TVerziehrNote(*v));
        kopie->KopiereAkkordkette(*v);
        *ende = std::move(kopie);
        ende = &(*ende)->verzierung_;
    }
}

bool TNote::TransponiereTon(int n) {
    // Refused without change for a negative pitch or a result outside 0..127. Example: 120 + 10 =
    // 130 is refused.
    if (Tonhoehe < 0 || Tonhoehe + n < 0 || Tonhoehe + n > 127) return false;
    Tonhoehe = static_cast<int8_t>(Tonhoehe + n);
    LoescheVorzeichenwerte();
    return true;
}

// ---------------------------------------------------------------- chord tones

void TNote::UebernimmZeitwerte(const TNotenPlatz& kopf) {
    TNotenPlatz::UebernimmZeitwerte(kopf);
    // The value is taken only when positive; clef and position are always taken.
    if (kopf.GetNotenwert() > 0) Notenwert = kopf.GetNotenwert();
    Schluessel = kopf.GetSchluessel();
    Lage = kopf.GetLage();
}

std::unique_ptr<TNotenPlatz> TNote::NeuerAkkordton(const TNoteR& r) const {
    return std::make_unique<TNote>(r);
}

// ---------------------------------------------------------------- ornaments

TVerziehrNote* TNote::GetVerzierung(int nr) const {
    // Numbering starts at 1; a number past the chain's end answers null.
    if (nr < 1) return nullptr;
    TVerziehrNote* v = verzierung_.get();
    for (int i = 1; v && i < nr; ++i)
        v = v->verzierung_.get();
    return v;
}

TVerziehrNote* TNote::GetLetzteVerzierung() const {
    TVerziehrNote* v = verzierung_.get();
    while (v && v->verzierung_)
        v = v->verzierung_.get();
    return v;
}

int TNote::AnzVerzierungsToene() const {
    int n = 0;
    for (const TVerziehrNote* v = verzierung_.get(); v; v = v->verzierung_.get())
        ++n;
    return n;
}

TAnfuegeErgebnis TNote::AppendVerzierung(const TNoteR& r) {
    if (AnzVerzierungsToene() >= MaxVerzierungen) return TAnfuegeErgebnis::GrenzeErreicht;
    return AppendVerzierung(std::make_unique<TVerziehrNote>(r));
}

TAnfuegeErgebnis TNote::AppendVerzierung(std::unique_ptr<TVerziehrNote> verzierung) {
    if (!verzierung) return TAnfuegeErgebnis::KeineNote;
    // AnzVerzierungsToene on the new ornament counts only the tones chained after it, hence the +
    // 1. Example: 3 present plus a new one carrying 2 more gives 6, which must not exceed
    // MaxVerzierungen.
    if (AnzVerzierungsToene() + 1 + verzierung->AnzVerzierungsToene() > MaxVerzierungen)
        return TAnfuegeErgebnis::GrenzeErreicht;
    std::unique_ptr<TVerziehrNote>* ende = &verzierung_;
    while (*ende)
        ende = &(*ende)->verzierung_;
    *ende = std::move(verzierung);
    return TAnfuegeErgebnis::Angefuegt;
}

TAnfuegeErgebnis TNote::AppendVerzierAkkordton(const TNoteR& r) {
    TVerziehrNote* letzte = GetLetzteVerzierung();
    // The chord tone goes to the last ornament; a note without ornaments answers KeineNote.
    if (!letzte) return TAnfuegeErgebnis::KeineNote;
    return letzte->AppendAkkordton(r);
}

void TNote::DeleteVerzierung() {
    std::unique_ptr<TVerziehrNote> kette = std::move(verzierung_);
    while (kette) {
        std::unique_ptr<TVerziehrNote> rest = std::move(kette->verzierung_);
        kette.reset();
        kette = std::move(rest);
    }
}

bool TNote::LoescheVerzierton() {
    if (!verzierung_) return false;
    // Only the last ornament of the chain is removed.
    std::unique_ptr<TVerziehrNote>* letzte = &verzierung_;
    while ((*letzte)->verzierung_)
        letzte = &(*letzte)->verzierung_;
    letzte->reset();
    return true;
}

// ---------------------------------------------------------------- grace note

int TVerziehrNote::GetPlatzbedarf() const {
    const TNotenPlatz* naechster = GetAkkordton();
    // More space is needed when this grace note, or the chord tone after it, shows its sign.
    return (ZeichenAnzeigen != 0 || (naechster && naechster->ZeichenAnzeigen != 0)) ? 9 : 7;
}

std::unique_ptr<TNotenPlatz> TVerziehrNote::KopiereEinzeln() const {
    // Copies as TVerziehrNote so that the grace-note type is kept, then appends copies of its own
    // ornament chain.
    std::unique_ptr<TVerziehrNote> kopie(new TVerziehrNote(*this));
    KopiereVerzierungenNach(*kopie);
    return kopie;
}
