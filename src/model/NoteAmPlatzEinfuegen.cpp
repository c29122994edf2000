// The slice-level insert of a note, rest, chord tone or grace note.
#include <algorithm>
#include <cstdint>
#include <numeric>

#include "model/Eintragshilfen.h"
#include "model/Navigation.h"
#include "model/Notenbindung.h"
#include "model/Noteneingabe.h"
#include "model/Schnittstuecke.h"
#include "model/Schrittzaehler.h"
#include "model/Stimmtakt.h"
#include "model/SymbolEinfuegen.h"
#include "model/SymbolLokaleListen.h"

namespace {
// Symbol kind that marks a grace note at its main note.
constexpr uint8_t Vorschlagssymbol = 24;

bool IstVorschlagsmodus(int modus) {
    return modus == Eingabemodus::Vorschlag || modus == Eingabemodus::VorschlagAkkordton;
}

// Grace notes and chord tones have no place of their own in the bar, and a
// pitch change keeps the place of the note.
bool OhneTuplettpruefung(int modus) {
    return IstVorschlagsmodus(modus) || modus == Eingabemodus::Akkordton ||
           modus == Eingabemodus::NurTonhoehe;
}

bool HatEigeneTaktart(const T_PS* s, int v) {
    const T_PS* anfang = GetTaktanfang(s);
    return anfang && TStimmtakt(anfang, v).HatEigeneTaktart();
}

int VorschlagAnhaengen(T_PS* s, int v, const TNoteR& r, int modus) {
    TNote* note = s->GetNote(v);
    const TAnfuegeErgebnis ergebnis = modus == Eingabemodus::Vorschlag
                                          ? note->AppendVerzierung(r)
                                          : note->AppendVerzierAkkordton(r);
    const bool markiert =
        s->LokaleSymbole && FindeArt(s->LokaleSymbole->GetListe(v), Vorschlagssymbol);
    if (ergebnis == TAnfuegeErgebnis::Angefuegt && !markiert)
        SymbolAnhaengen(s, Vorschlagssymbol, v, 0);
    return Eingabeergebnis::OhneNeuePosition;
}

// The fragments of the note at s follow its chord.
void FragmenteNachAkkord(T_PS* s, int v, TNote& note) {
    T_PS* p = s;
    for (const TNotenPlatz* eintrag = &note; eintrag;) {
        p = PlatzBei(p, eintrag->Fragmentwert);
        TNotenPlatz* folge = p ? p->GetPlatz(v) : nullptr;
        if (!folge || folge->IstNote() || folge->GetNotenVerweis() != &note) return;
        AkkordpositionenErneuern(*folge, note);
        eintrag = folge;
    }
}

// Mode 4: answers false when there is no sounding note at s to add to.
bool AkkordtonSetzen(T_PS* s, int v, const TNoteR& r) {
    TNote* note = s->GetNote(v);
    if (!note || note->Tonhoehe < 0) return false;
    const TAnfuegeErgebnis ergebnis = note->AppendAkkordton(r);
    if (ergebnis == TAnfuegeErgebnis::TonVorhanden) note->LoescheAkkordton(r.GetTonhoehe());
    FragmenteNachAkkord(s, v, *note);
    return true;
}

int TonhoeheSetzen(T_PS* s, int v, const TNoteR& r) {
    T_PS* anfang = GetNotenanfang(s, v);
    TNote* note = anfang ? anfang->GetNote(v) : nullptr;
    if (!note || r.GetTonhoehe() < -1) return Eingabeergebnis::OhneNeuePosition;
    note->SetTonhoehe(r.GetTonhoehe());
    return Eingabeergebnis::Fertig;
}

// A dotted rhythm goes on: an entry of division 1 off the group start takes
// the value of the dotted entry before it.
int32_t PunktierungFortsetzen(T_PS* s, int v, const TNoteR& r, int32_t wert) {
    if (r.GetTeilung() != 1 || Gruppenbeginn(s, v) || !s->Vorgaenger()) return wert;
    const T_PS* vorher = GetPositionsanfang(s->Vorgaenger(), v);
    const TNotenPlatz* eintrag = vorher ? vorher->GetPlatz(v) : nullptr;
    const TNote* note = NoteVon(eintrag);
    return note && eintrag->Teilung == 1 ? note->Notenwert : wert;
}

// Tuplet groups are cleared whole, so that no broken group is left.
void TuplettgruppenFreimachen(T_PS* s, int v, int32_t wert) {
    const TNote* alt = s->GetNote(v);
    const int32_t c = alt ? alt->Notenwert : 0;
    if (c > 0) {
        if (IstSeptolenwert(c) && AufRaster(s, 7 * c, v))
            PlatzFreimachen(s, v, 7 * c);
        else if (IstQuintolenwert(c) && AufRaster(s, 5 * c, v))
            PlatzFreimachen(s, v, 5 * c);
        else if (IstTriolenwert(c) || IstTriolenwert(wert)) {
            int32_t laenge = c;
            if (c < wert) {
                const T_PS* danach = PlatzBei(s, c);
                const TNotenPlatz* folge = danach ? danach->GetPlatz(v) : nullptr;
                laenge = (folge ? folge->Fragmentwert : 0) + wert;
            }
            PlatzFreimachen(s, v, laenge);
        }
    }
    if (IstSeptolenwert(wert) && AufRaster(s, 7 * wert, v))
        PlatzFreimachen(s, v, 7 * wert);
    else if (IstQuintolenwert(wert) && AufRaster(s, 5 * wert, v))
        PlatzFreimachen(s, v, 5 * wert);
}

// Ticks from s to the end of the chain, counted only up to `grenze`.
int64_t ZeitBisEnde(const T_PS* s, int64_t grenze) {
    int64_t zeit = 0;
    for (const T_PS* p = s; p && zeit <= grenze; p = GetNachfolger(p))
        zeit += p->Dauer;
    return zeit;
}

// The note for the record; a voice counting in its own time signature gets
// the ratio that turns its ticks back into its nominal value.
std::unique_ptr<TNote> NeueNote(const TNoteR& r, int32_t ticks, const TStimmtakt& takt,
                                int32_t wert) {
    auto note = std::make_unique<TNote>(r);
    note->Notenwert = ticks;
    if (!takt.OhneUmrechnung()) {
        const int teiler = std::gcd(wert, ticks);
        const int zaehler = wert / teiler, nenner = ticks / teiler;
        if (zaehler <= INT16_MAX && nenner <= INT16_MAX)
            note->SetTeiler(static_cast<int16_t>(zaehler), static_cast<int16_t>(nenner));
    }
    return note;
}
} // namespace

int EinfuegenVorpruefen(T_PS* s, int v, const TNoteR& r, int modus, int32_t& wert) {
    if (modus == Eingabemodus::AkkordtonWeiter) modus = Eingabemodus::Akkordton;
    wert = r.GetNotenwert();
    if (!s || v < 1 || v > Stimmzahl) return Eingabeergebnis::OhneNeuePosition;
    if (s->Platzflag) return Eingabeergebnis::Platzhalterplatz;
    if (wert > GroessterEingabewert || wert < -4) return Eingabeergebnis::WertUngueltig;
    if (wert <= 0) return Eingabeergebnis::OhneNeuePosition;
    if (!GetTaktanfang(s)) return Eingabeergebnis::WertUngueltig;
    if (IstVorschlagsmodus(modus) && !s->GetNote(v)) return Eingabeergebnis::KeineNoteFuerVorschlag;
    if (!OhneTuplettpruefung(modus) && !HatEigeneTaktart(s, v) &&
        !TuplettPlatzPruefen(s, v, wert, true, false, r.GetTeilung() == 5))
        return Eingabeergebnis::TuplettAbgelehnt;
    return Eingabeergebnis::Fertig;
}

int NoteAmPlatzEinfuegen(T_PS* s, int v, TNoteR r, int modus) {
    int32_t wert = 0;
    if (const int pruefung = EinfuegenVorpruefen(s, v, r, modus, wert)) return pruefung;
    r.SetNotenwert(wert);
    return GeprueftEinfuegen(s, v, r, modus);
}

int GeprueftEinfuegen(T_PS* s, int v, TNoteR r, int modus) {
    if (modus == Eingabemodus::AkkordtonWeiter) modus = Eingabemodus::Akkordton;
    TPlatzSperre sperre(s);
    const int32_t wert = PunktierungFortsetzen(s, v, r, r.GetNotenwert());
    r.SetNotenwert(wert);
    SchrittzaehlerZuruecksetzen();
    T_PS* taktanfang = GetTaktanfang(s);
    if (r.GetTonhoehe() != -1 && s->IstTaktanfang())
        s->TaktInfo->Status[static_cast<size_t>(v)] = 1;

    if (IstVorschlagsmodus(modus)) return VorschlagAnhaengen(s, v, r, modus);
    if (modus == Eingabemodus::Akkordton) {
        if (AkkordtonSetzen(s, v, r)) return Eingabeergebnis::OhneNeuePosition;
        modus = Eingabemodus::Normal;
    }
    const TNote* hier = s->GetNote(v);
    if (modus == Eingabemodus::NurTonhoehe || (hier && hier->Tonhoehe == -2))
        return TonhoeheSetzen(s, v, r);

    NoteTeilen(s, v);
    const TStimmtakt takt(taktanfang, v);
    const int32_t ticks = static_cast<int32_t>(
        std::min<int64_t>(takt.InTicks(wert), ZeitBisEnde(s, takt.InTicks(wert))));
    if (ticks <= 0) return Eingabeergebnis::OhneNeuePosition;
    // Clearing tuplet groups and regrouping reach at most this far.
    const int64_t reichweite =
        GetZeitImTakt(s) + 8 * int64_t{std::max(ticks, wert)} + 2 * int64_t{Taktlaenge(taktanfang)};
    TAndereStimmenBewahren andere(taktanfang, v, reichweite);
    // The entry the new note runs into is cut where the note ends, so that
    // clearing a tuplet group measures only the part the note overlaps.
    if (HatStimme(s, v)) FragmentAnlegen(Vorruecken(s, ticks), v);
    if (!takt.HatEigeneTaktart()) TuplettgruppenFreimachen(s, v, wert);
    T_PS* danach = PlatzFreimachen(s, v, ticks);
    T_PS* regruppierenAb = taktanfang;
    if (modus == Eingabemodus::Normal || modus == Eingabemodus::Interaktiv ||
        modus == Eingabemodus::Verschieben) {
        SchreibeNoteAb(s, v, NeueNote(r, ticks, takt, wert), ticks);
        if (r.GetBindung())
            regruppierenAb = GetTaktanfang(MitVorigerNoteVerbinden(s, v, r.GetBindung() >= 2));
    }
    T_PS* ende = danach && danach->Vorgaenger() ? GetTaktende(danach->Vorgaenger()) : nullptr;
    Gruppenfragmentieren(regruppierenAb, v, ende);
    andere.Zusammenfuegen();
    return Eingabeergebnis::Fertig;
}
