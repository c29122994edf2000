// Note entry at the cursor of the composition.
#include "model/NoteEinfuegen.h"

#include <algorithm>

#include "model/Eintragshilfen.h"
#include "model/Komposition.h"
#include "model/Navigation.h"
#include "model/NotenSystem.h"
#include "model/NotenZeile.h"
#include "model/Schrittzaehler.h"
#include "model/Sprachtexte.h"
#include "model/Stimmtakt.h"

namespace {
// Percussion clef codes: their staves get cross heads and straight beams.
constexpr uint8_t Schlagzeugschluessel1 = 253;
constexpr uint8_t Schlagzeugschluessel2 = 251;
constexpr int32_t Ganztaktpausenwert = Ticks::Ganze;
// A value entered as one note however it falls in the bar.
constexpr int32_t UngeteilterWert = 11760;
// Bar status that entry resets to normal.
constexpr int StatusZuruecksetzen = -101;
// Bars re-spaced around an entry: this many eighths' worth.
constexpr int RaumFuerAbstaende = 12;

class TEingabe {
  public:
    TEingabe(TKomposition& k, const TNoteR& r, int modus, bool pruefungen, TEingabeUmgebung& u)
        : k_(k), r_(r), modus_(modus), pruefungen_(pruefungen), u_(u) {}

    int Ausfuehren(int zeilenstimme);

  private:
    int Vorbereiten(int zeilenstimme);
    bool StimmeWaehlen(int zeilenstimme);
    void AufTonhoehePruefen();
    int TonhoeheAnpassen();
    bool TonumfangBestaetigt();
    int Pruefen();
    void Meldung(const std::string& text) {
        if (!u_.Schalter.Leise && u_.Haken) u_.Haken->Meldung(text);
    }
    bool PlatziertNote() const;
    void ExtraplatzLoeschen();
    void FreitaktAnpassen();
    void TaktAnhaengen(T_PS* letzter);
    void TakteAnhaengen();
    void PausenAuffuellen();
    void Nacharbeiten();
    void CursorWeiter();

    TKomposition& k_;
    TNoteR r_;
    int modus_;
    bool pruefungen_;
    TEingabeUmgebung& u_;
    TStimmInfo* info_ = nullptr;
    int v_ = 0;
    T_PS* platz_ = nullptr;
    T_PS* taktanfang_ = nullptr;
    int bindungsTakte_ = 0;
};

TNotationskontext Kontext(TKomposition& k) {
    if (k.GetAktLayout().Arbeitsansicht) return Arbeitsmodus;
    return k.GetEinzelstimmenmodus() ? Einzelstimme : Partitur;
}

bool IstSchlagzeugschluessel(int8_t schluessel) {
    const auto code = static_cast<uint8_t>(schluessel);
    return code == Schlagzeugschluessel1 || code == Schlagzeugschluessel2;
}

bool SetztNote(int modus) {
    return modus == Eingabemodus::Normal || modus == Eingabemodus::Verschieben ||
           modus == Eingabemodus::Interaktiv;
}

bool IstAkkordtonmodus(int modus) {
    return modus == Eingabemodus::Akkordton || modus == Eingabemodus::AkkordtonWeiter;
}

bool KlingendeNote(const T_PS* s, int v) {
    const TNote* note = s->GetNote(v);
    return note && note->Tonhoehe >= 0;
}

// Ticks from s to the end of the chain, counted only a little beyond `grenze`.
int64_t ZeitBisEnde(const T_PS* s, int64_t grenze, T_PS*& letzter) {
    int64_t zeit = 0;
    letzter = const_cast<T_PS*>(s);
    for (const T_PS* p = s; p; p = GetNachfolger(p)) {
        letzter = const_cast<T_PS*>(p);
        zeit += p->Dauer;
        if (zeit > grenze) break;
    }
    return zeit;
}
} // namespace

// Steps 1 to 6 and 8: the voice, the record and the target slice.
int TEingabe::Vorbereiten(int zeilenstimme) {
    T_PS* cursor = k_.GetAktPlatz();
    if (!cursor) return Eingabeergebnis::WertUngueltig;
    v_ = k_.GetAktStimme();
    info_ = k_.GetStimmInfo(v_);
    AufTonhoehePruefen();
    if (info_ && info_->KeineTaktautomatik) r_.SetOhneGruppenfragmentierung(1);
    if (r_.GetNotenwert() == UngeteilterWert) r_.SetOhneGruppenfragmentierung(1);
    if (const int ergebnis = TonhoeheAnpassen()) return ergebnis;
    if (!TonumfangBestaetigt()) return Eingabeergebnis::OhneNeuePosition;
    if (!StimmeWaehlen(zeilenstimme)) return Eingabeergebnis::OhneNeuePosition;

    platz_ = cursor;
    while (platz_->Platzflag && platz_->Nachfolger()) {
        const T_PS* anfang = GetTaktanfang(platz_);
        if (anfang && TStimmtakt(anfang, v_).IstFreitakt()) break;
        platz_ = platz_->Nachfolger();
    }
    taktanfang_ = GetTaktanfang(platz_);
    if (!taktanfang_) return Eingabeergebnis::WertUngueltig;
    const TTaktInfo& takt = *taktanfang_->TaktInfo;
    if (r_.GetTonhoehe() == -1 && r_.GetNotenwert() == Ganztaktpausenwert &&
        platz_ == taktanfang_ &&
        takt.GetTaktart().AnzahlAchtelplaetze() * Ticks::Achtel < Ganztaktpausenwert)
        r_.SetNotenwert(Taktlaenge(taktanfang_));
    return Eingabeergebnis::Fertig;
}

void TEingabe::AufTonhoehePruefen() {
    const bool nurTonhoehe = u_.Schalter.NurTonhoehe || (modus_ == Eingabemodus::Interaktiv &&
                                                         u_.Schalter.NurTonhoeheBeiTasten);
    if (nurTonhoehe && GetPositionsanfang(k_.GetAktPlatz(), v_)) modus_ = Eingabemodus::NurTonhoehe;
}

// The typed pitch is the notated one: the sounding pitch is lower by the
// voice's transposition. A pitch that leaves 0..127 is refused.
int TEingabe::TonhoeheAnpassen() {
    if (!info_) return Eingabeergebnis::Fertig;
    const TNotationskontext kontext = Kontext(k_);
    const int32_t ton = r_.GetTonhoehe();
    if (ton >= 0) {
        const int32_t klingend = ton - info_->Transposition[kontext];
        if (klingend < 0 || klingend > 127) {
            Meldung("Die Tonhöhe " + std::to_string(klingend) + " liegt außerhalb von 0 bis 127.");
            return Eingabeergebnis::OhneNeuePosition;
        }
        r_.SetTonhoehe(klingend);
    }
    if (IstSchlagzeugschluessel(info_->Schluessel[kontext])) {
        r_.SetKopfform(12);
        r_.SetBalken(2);
        r_.SetByte(TNoteR::OffByte38, 26);
    }
    return Eingabeergebnis::Fertig;
}

bool TEingabe::TonumfangBestaetigt() {
    if (!pruefungen_ || !u_.Schalter.Stimmumfangpruefung || !info_ || !u_.Frage) return true;
    const int32_t ton = r_.GetTonhoehe();
    const bool zuTief = ton >= 1 && ton < info_->Tonlage.Tiefster;
    if (!zuTief && ton <= info_->Tonlage.Hoechster) return true;
    return u_.Frage->JaNein(Text(19) + " " + info_->Name + Text(20));
}

// Line voice n >= 2: the n-th voice of the current staff line takes the
// note it has at the cursor, with the typed pitch.
bool TEingabe::StimmeWaehlen(int zeilenstimme) {
    if (zeilenstimme <= 1) return v_ >= 1 && v_ <= Stimmzahl;
    int nummer = 0;
    const TNotenZeile* zeile = k_.GetAktZeile(nummer);
    const int spur = zeile ? zeile->SpurAnStelle(zeilenstimme) : 0;
    if (spur < 1 || spur > Stimmzahl || !k_.StimmeExistiert(spur)) return false;
    const TNote* note = k_.GetAktPlatz()->GetNote(spur);
    if (!note) return false;
    const int32_t ton = r_.GetTonhoehe();
    r_ = note->GetNoteR();
    r_.SetTonhoehe(ton);
    v_ = spur;
    info_ = k_.GetStimmInfo(v_);
    return true;
}

// Refusals are found before anything changes, so a refused entry leaves
// the score (and the cursor) as it was.
int TEingabe::Pruefen() {
    // A chord tone without a sounding note at the slice is entered as a note.
    const int alsModus =
        IstAkkordtonmodus(modus_) && !KlingendeNote(platz_, v_) ? Eingabemodus::Normal : modus_;
    int32_t wert = 0;
    const int ergebnis = EinfuegenVorpruefen(platz_, v_, r_, alsModus, wert);
    if (ergebnis == Eingabeergebnis::TuplettAbgelehnt) Meldung(Tuplettmeldung(platz_, v_, r_));
    if (ergebnis != Eingabeergebnis::Fertig) return ergebnis;
    r_.SetNotenwert(wert);
    const TNote* note = platz_->GetNote(v_);
    if (IstAkkordtonmodus(alsModus) && note->getAnzAkkordToene() >= MaxAkkordtoene &&
        !note->TonhoeheExistiertImAkkord(r_.GetTonhoehe()) && r_.GetTonhoehe() >= 0) {
        Meldung("Ein Akkord hat höchstens " + std::to_string(MaxAkkordtoene + 1) + " Töne.");
        return Eingabeergebnis::OhneNeuePosition;
    }
    return Eingabeergebnis::Fertig;
}

bool TEingabe::PlatziertNote() const {
    return SetztNote(modus_) || (IstAkkordtonmodus(modus_) && !KlingendeNote(platz_, v_));
}

// The extra space the user gave the slices around the entry no longer fits.
void TEingabe::ExtraplatzLoeschen() {
    int taktanfaenge = 0;
    for (T_PS* p = platz_; p; p = p->Nachfolger()) {
        if (p != platz_ && p->IstTaktanfang() && ++taktanfaenge == 2) break;
        p->Vorraum = p->Zeitplatz = p->Spaltenbreite = 0;
    }
}

// A bar of free length grows so that the note and one more eighth fit.
void TEingabe::FreitaktAnpassen() {
    if (!TStimmtakt(taktanfang_, v_).IstFreitakt()) return;
    const int64_t benoetigt = int64_t{r_.GetNotenwert()} + Ticks::Achtel;
    int64_t frei = 0;
    for (const T_PS* p = platz_; p && !p->Platzflag && (p == platz_ || !p->IstTaktanfang());
         p = p->Nachfolger())
        frei += p->Dauer;
    if (frei < benoetigt) FreitaktVerlaengern(platz_, static_cast<int32_t>(benoetigt));
}

// A bar of the cursor bar's time signature (and counter time signatures)
// after `letzter`.
void TEingabe::TaktAnhaengen(T_PS* letzter) {
    const TTaktInfo& takt = *taktanfang_->TaktInfo;
    T_PS* neu = k_.NeuerTakt(letzter, takt.GetTaktart());
    for (int w = 1; w <= Stimmzahl; ++w)
        if (const auto& gegen = takt.Gegentaktart[static_cast<size_t>(w)])
            neu->TaktInfo->Settaktart(gegen->GetTaktart(), w);
}

// At the end of the score: with the cursor on the last slice a bar is
// appended first (and a second when the slice after the cursor is still the
// last), so that the cursor has a slice to move on to however short the
// note; then bars are appended until a slice lies beyond the note's end.
void TEingabe::TakteAnhaengen() {
    if (!platz_->Nachfolger()) {
        TaktAnhaengen(platz_);
        if (T_PS* danach = platz_->Nachfolger(); !danach->Nachfolger()) TaktAnhaengen(danach);
    }
    const int64_t ticks = TStimmtakt(taktanfang_, v_).InTicks(r_.GetNotenwert());
    T_PS* letzter = nullptr;
    while (ZeitBisEnde(platz_, ticks, letzter) <= ticks)
        TaktAnhaengen(letzter);
}

void TEingabe::PausenAuffuellen() {
    T_PS* von = taktanfang_;
    if (platz_->IstTaktanfang()) {
        T_PS* voriger = platz_->Vorgaenger() ? GetTaktanfang(platz_->Vorgaenger()) : nullptr;
        if (voriger && HatStimme(voriger, v_)) von = voriger;
    }
    FuelleMitPausen(von, v_, platz_, info_ && info_->KeinePausenAuffuellen, false);
}

void TEingabe::Nacharbeiten() {
    if (!pruefungen_ || !u_.Haken) return;
    const int plaetze = std::max(1, taktanfang_->TaktInfo->GetTaktart().AnzahlAchtelplaetze());
    const int anzahl = RaumFuerAbstaende / plaetze + 1 + bindungsTakte_;
    u_.Haken->AbstaendeErneuern(k_, taktanfang_, anzahl + 1);
    u_.Haken->Regelpruefung(k_, taktanfang_);
}

void TEingabe::CursorWeiter() {
    if (modus_ == Eingabemodus::Vorschlag || modus_ == Eingabemodus::AkkordtonWeiter ||
        modus_ == Eingabemodus::VorschlagAkkordton || u_.Schalter.CursorBehalten)
        return;
    T_PS* anfang = HatStimme(platz_, v_) ? platz_ : GetPositionsanfang(platz_, v_);
    if (T_PS* nach = anfang ? NachDerNote(anfang, v_) : nullptr) k_.SetAktPlatz(nach);
}

int TEingabe::Ausfuehren(int zeilenstimme) {
    SchrittzaehlerZuruecksetzen();
    if (const int ergebnis = Vorbereiten(zeilenstimme)) return ergebnis;
    if (const int ergebnis = Pruefen()) return ergebnis;
    const bool platziert = PlatziertNote();
    if (u_.Haken) u_.Haken->SichereFuerRueckgaengig(k_, taktanfang_, v_);
    if (platz_ != k_.GetAktPlatz()) k_.SetAktPlatz(platz_);
    TPlatzSperre sperre(platz_);
    ExtraplatzLoeschen();
    if (platziert) FreitaktAnpassen();
    int8_t& status = taktanfang_->TaktInfo->Status[static_cast<size_t>(v_)];
    if (status == StatusZuruecksetzen) status = 1;
    if (platziert) TakteAnhaengen();
    if (modus_ == Eingabemodus::Verschieben)
        StimmeVerschieben(k_, platz_, v_, TStimmtakt(taktanfang_, v_).InTicks(r_.GetNotenwert()));
    if (r_.GetBindung() && platz_->Vorgaenger())
        if (T_PS* vorige = GetNotenanfang(platz_->Vorgaenger(), v_))
            bindungsTakte_ = AnzTaktanfaenge(vorige, platz_->Vorgaenger()) - 1;

    const int ergebnis = GeprueftEinfuegen(platz_, v_, r_, modus_);
    if (ergebnis != Eingabeergebnis::Fertig && ergebnis != Eingabeergebnis::OhneNeuePosition)
        return ergebnis;
    if (ergebnis == Eingabeergebnis::OhneNeuePosition && platziert) return ergebnis;
    if (pruefungen_ && u_.Haken) u_.Haken->AnalysiereTakt(k_, taktanfang_);
    if (platziert) PausenAuffuellen();
    Nacharbeiten();
    CursorWeiter();
    return Eingabeergebnis::Fertig;
}

int NoteEinfuegen(TKomposition& k, const TNoteR& r, int modus, bool pruefungen, int zeilenstimme,
                  TEingabeUmgebung& umgebung) {
    return TEingabe(k, r, modus, pruefungen, umgebung).Ausfuehren(zeilenstimme);
}

int NoteEinfuegen(TKomposition& k, const TNoteR& r, int modus, bool pruefungen, int zeilenstimme) {
    TEingabeUmgebung ohneFenster;
    return NoteEinfuegen(k, r, modus, pruefungen, zeilenstimme, ohneFenster);
}
