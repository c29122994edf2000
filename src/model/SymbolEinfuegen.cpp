#include "model/SymbolEinfuegen.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "model/Komposition.h"
#include "model/Navigation.h"
#include "model/Note.h"
#include "model/NotenSystem.h"
#include "model/NotenZeile.h"
#include "model/SymbolArten.h"
#include "model/SymbolLokaleListen.h"

TSymbolListe* SymbolAnhaengen(T_PS* slice, uint8_t art, int stimme, int32_t temporaer) {
    if (!slice || stimme > Stimmzahl) return nullptr;
    if (stimme <= 0) return SymbolAnfuegen(slice->Symbole, art, stimme, temporaer);
    if (!slice->LokaleSymbole) slice->LokaleSymbole = std::make_unique<TLokalListOFSymbolList>();
    return SymbolAnfuegen(*slice->LokaleSymbole->Liste(stimme), art, stimme, temporaer);
}

namespace {

constexpr int GesicherteTakte = 3;  // the cursor's bar and the two after it
constexpr int32_t AtemRaum = 10;    // room after the note before a breath mark
constexpr int32_t ZaesurRaum = 24;  // room after the note before a caesura
constexpr int32_t LinienWert = 6;   // value of a line placed without a span

// Where the symbol goes and how far it reaches.
struct TAnker {
    T_PS* Slice = nullptr;
    T_PS* Ende = nullptr;                // last slice of the span, none without one
    std::optional<int32_t> Laenge;      // a length found without a span
};

bool IstLetzterSliceImTakt(const T_PS* s) {
    const T_PS* n = s->Nachfolger();
    return n && n->IstTaktanfang();
}

// The bar whose opening line a symbol at the cursor marks: the cursor's bar,
// or the next one when the cursor stands on the last slice of its bar.
T_PS* GeoeffneterTakt(T_PS* cursor) {
    return IstLetzterSliceImTakt(cursor) ? GetNachfolger(cursor) : GetTaktanfang(cursor);
}

// The bar whose closing line a symbol at the cursor marks: the cursor's bar,
// or the previous one when the cursor stands on a bar start (none at the
// score's first bar, which has no bar before it).
T_PS* GeschlossenerTakt(T_PS* cursor) {
    if (!cursor->IstTaktanfang()) return GetTaktanfang(cursor);
    T_PS* vorher = GetVorgaenger(cursor);
    return vorher ? GetTaktanfang(vorher) : nullptr;
}

// Ticks from `von` up to (not including) `bis`; none when `bis` does not follow.
std::optional<int32_t> ZeitBis(const T_PS* von, const T_PS* bis) {
    int64_t zeit = 0;
    for (const T_PS* s = von; s; s = GetNachfolger(s)) {
        if (s == bis) return static_cast<int32_t>(std::min<int64_t>(zeit, INT32_MAX));
        zeit += s->Dauer;
    }
    return std::nullopt;
}

// The note of voice v sounding at s.
TNote* KlingendeNote(const T_PS* s, int v) {
    const T_PS* anfang = GetNotenanfang(s, v);
    return anfang ? anfang->GetNote(v) : nullptr;
}

// Ticks of the span from `von` through the marked slice `bis`, reaching on to
// the end of the voice's note sounding there, so that marking the last note
// of a phrase covers all of it.
std::optional<int32_t> Spanndauer(const T_PS* von, const T_PS* bis, int v) {
    auto bisMarke = ZeitBis(von, bis);
    if (!bisMarke) return std::nullopt;
    int64_t rest = bis->Dauer;
    const T_PS* notenanfang = GetNotenanfang(bis, v);
    const TNote* note = notenanfang ? notenanfang->GetNote(v) : nullptr;
    if (note) {
        auto gespielt = ZeitBis(notenanfang, bis);
        if (gespielt) rest = std::max<int64_t>(rest, int64_t{note->GetNotenwert()} - *gespielt);
    }
    return static_cast<int32_t>(std::min<int64_t>(int64_t{*bisMarke} + rest, INT32_MAX));
}

// The slice a symbol starts from before its kind moves it. A breath
// mark or caesura follows the voice's note (or rest) before the cursor and
// stands at its start; without one there is nothing to mark.
T_PS* Ausgangsslice(T_PS* cursor, uint8_t art, int v) {
    if (art != Symbolart::Atemzeichen && art != Symbolart::Zaesur) return cursor;
    T_PS* vorher = GetVorgaenger(cursor);
    return vorher ? GetNotenanfang(vorher, v) : nullptr;
}

bool TextsymbolVorhanden(const T_PS* s, int v) {
    const TSymbolListe* liste = s->LokaleSymbole ? s->LokaleSymbole->GetListe(v) : nullptr;
    for (; liste; liste = liste->GetNaechstes())
        if (liste->Art == Symbolart::BeschrifteterText && liste->Daten && !liste->Daten->Text.empty())
            return true;
    return false;
}

// Kinds refused at this place.
bool Verweigert(const T_PS* cursor, uint8_t art, int v) {
    if (art == Symbolart::CrescDecresc) {
        const TNote* note = KlingendeNote(cursor, v);
        return !note || note->GetNotenwert() < Ticks::Viertel;
    }
    return art == Symbolart::BeschrifteterText && TextsymbolVorhanden(cursor, v);
}

// The marked span's last slice when the mark lies after the anchor.
T_PS* SpannEnde(T_PS* anker, T_PS* markierung) {
    if (!markierung || markierung == anker) return nullptr;
    return ZeitBis(anker, markierung) ? markierung : nullptr;
}

// A volta: from the opened bar to the end of the marked bar; the cursor moves
// to its start, and its last bar closes with a double bar unless it is the
// score's last bar.
TAnker VoltaAnker(TKomposition& k, T_PS* cursor, T_PS* markierung) {
    TAnker a;
    a.Slice = GeoeffneterTakt(cursor);
    if (!a.Slice) return a;
    T_PS* marke = SpannEnde(a.Slice, markierung);
    a.Ende = GetTaktende(marke ? marke : a.Slice);
    k.SetAktPlatz(a.Slice);
    if (a.Ende && a.Ende->Nachfolger())
        SymbolAnhaengen(GetTaktanfang(a.Ende), Symbolart::Doppelstrich, -1, 0);
    return a;
}

// A hairpin without a span reaches to just before the voice's next note,
// that is to the end of the note sounding at the anchor; after the voice's
// last note there is none, and nothing is placed.
TAnker GabelAnker(T_PS* anker, int v) {
    TAnker a;
    T_PS* notenanfang = GetNotenanfang(anker, v);
    const TNote* note = notenanfang ? notenanfang->GetNote(v) : nullptr;
    T_PS* naechste = note ? Vorruecken(notenanfang, note->GetNotenwert()) : nullptr;
    if (!naechste) return a;
    a.Laenge = ZeitBis(anker, naechste);
    if (a.Laenge) a.Slice = anker;
    return a;
}

// The anchor by kind (no slice: nothing is inserted).
TAnker Verankere(TKomposition& k, T_PS* cursor, T_PS* ausgang, uint8_t art, int v, T_PS* markierung) {
    TAnker a;
    switch (art) {
    case Symbolart::WiederholungAuf:
    case 146: a.Slice = GeoeffneterTakt(cursor); break;
    case Symbolart::WiederholungZu:
    case Symbolart::Doppelstrich:
    case Symbolart::Systemende:
    case Symbolart::Schlussstrich: a.Slice = GeschlossenerTakt(cursor); break;
    case Symbolart::Crescendo:
    case Symbolart::Decrescendo:
        if (SpannEnde(ausgang, markierung)) {
            a.Slice = ausgang;
        } else {
            a = GabelAnker(ausgang, v);
        }
        break;
    case Symbolart::Haus: return VoltaAnker(k, cursor, markierung);
    case Symbolart::Kopf:
    case Symbolart::DaCapo:
    case Symbolart::DalSegno2:
    case Symbolart::DalSegno1:
    case Symbolart::Fine: a.Slice = GetTaktende(cursor); break;
    case Symbolart::KopfZiel:
    case Symbolart::Segno2:
    case Symbolart::Segno1: a.Slice = GetTaktanfang(cursor); break;
    default: a.Slice = ausgang; break;
    }
    if (a.Slice && !a.Ende) a.Ende = SpannEnde(a.Slice, markierung);
    return a;
}

// Placement of a voice on its staff line: 1 / 2 for the upper / lower voice
// of a shared line, else 0.
int16_t PlatzierungAufZeile(const TNotenZeile* zeile, int v) {
    if (!zeile || zeile->GetAnzSpuren() < 2) return 0;
    const int position = zeile->PositionVon(v);
    return position == 1 || position == 2 ? static_cast<int16_t>(position) : 0;
}

struct TStimmZiel {
    int Stimme;
    int16_t Platzierung;
};

// The voices a local symbol goes to: the current voice, or with a span
// reaching onto another staff line every voice of the lines in between.
std::vector<TStimmZiel> Zielstimmen(TKomposition& k, int v, int zeile, int markZeile, bool mitSpanne) {
    TNotenSystem* system = k.GetAktSystem();
    if (!mitSpanne || markZeile == zeile || !system)
        return {{v, PlatzierungAufZeile(system ? system->GetZeile(zeile) : nullptr, v)}};
    std::vector<TStimmZiel> ziele;
    for (int n = std::min(zeile, markZeile); n <= std::max(zeile, markZeile); ++n) {
        const TNotenZeile* z = system->GetZeile(n);
        for (int spur = 1; z && spur <= Stimmzahl; ++spur)
            if (z->HatSpur(spur) && k.StimmeExistiert(spur)) ziele.push_back({spur, PlatzierungAufZeile(z, spur)});
    }
    if (ziele.empty()) ziele.push_back({v, 0});
    return ziele;
}

// Room after the note before a breath mark or caesura.
void RaumFuerAtem(T_PS* anker, uint8_t art, int v) {
    if (art != Symbolart::Atemzeichen && art != Symbolart::Zaesur) return;
    TNote* note = KlingendeNote(anker, v);
    if (!note) return;
    const int32_t mindestens = art == Symbolart::Atemzeichen ? AtemRaum : ZaesurRaum;
    note->SetHinterplatz(std::max<int32_t>(note->GetHinterplatz(), mindestens));
}

// A repeat sign and the double bar on its slice belong together.
void VerbindeMitDoppelstrich(T_PS* anker, TSymbolListe& symbol) {
    if (symbol.Art != Symbolart::WiederholungAuf && symbol.Art != Symbolart::WiederholungZu) return;
    TSymbolListe* doppel = FindeArt(anker->Symbole.get(), Symbolart::Doppelstrich);
    if (doppel) VerknuepfeTemporaer(symbol, *doppel);
}

void DalSegnoText(T_PS* anker) {
    TSymbolListe* text = SymbolAnhaengen(anker, Symbolart::Text, -1, 0);
    text->Daten = std::make_unique<TSymboldata>("D.S.");
    text->ManuellX = -30;
    text->ManuellY = -30;
}

} // namespace

TSymbolListe* SymbolEinfuegen(TKomposition& k, uint8_t art, const TSymbolUmgebung& umgebung) {
    T_PS* cursor = k.GetAktPlatz();
    if (!cursor) return nullptr;
    const int v = k.GetAktStimme();
    int zeile = 0;
    k.GetAktZeile(zeile);
    T_PS* ausgang = Ausgangsslice(cursor, art, v);
    if (!ausgang) return nullptr;
    const bool global = IstGlobaleArt(art);
    if (!global && umgebung.SichereBereich)
        umgebung.SichereBereich(GetTaktanfang(cursor), zeile, GesicherteTakte);
    int markZeile = zeile;
    T_PS* markierung = k.GetMarkierung(markZeile);
    if (Verweigert(cursor, art, v)) return nullptr;

    const TAnker anker = Verankere(k, cursor, ausgang, art, v, markierung);
    if (!anker.Slice) return nullptr;
    if (art == Symbolart::DalSegno1) DalSegnoText(anker.Slice);

    const std::optional<int32_t> laenge = anker.Ende ? Spanndauer(anker.Slice, anker.Ende, v) : anker.Laenge;
    const std::vector<TStimmZiel> ziele =
        global ? std::vector<TStimmZiel>{{-1, 0}} : Zielstimmen(k, v, zeile, markZeile, anker.Ende != nullptr);
    TSymbolListe* erstes = nullptr;
    for (const TStimmZiel& ziel : ziele) {
        TSymbolListe* s = SymbolAnhaengen(anker.Slice, art, ziel.Stimme, 0);
        if (!s) continue;
        s->Platzierung = ziel.Platzierung;
        if (laenge) s->Laenge = *laenge;
        if (!anker.Ende && art == Symbolart::Linie) s->Wert = LinienWert;
        if (anker.Ende && art == Symbolart::Bogen && umgebung.BogenAnNotenSetzen)
            umgebung.BogenAnNotenSetzen(anker.Slice, anker.Ende, ziel.Stimme);
        if (!erstes) erstes = s;
    }
    if (!erstes) return nullptr;
    RaumFuerAtem(anker.Slice, art, v);
    VerbindeMitDoppelstrich(anker.Slice, *erstes);
    if (VerzierungsIndex(art) > 0 && umgebung.VerzierungRealisieren)
        umgebung.VerzierungRealisieren(*erstes, VerzierungsIndex(art));
    return erstes;
}
