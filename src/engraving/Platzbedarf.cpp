#include "engraving/Platzbedarf.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engraving/Layoutsicht.h"
#include "engraving/LokaleSymbolbreite.h"
#include "engraving/Notenplatzbedarf.h"
#include "engraving/Notenwertbreite.h"
#include "model/Komposition.h"
#include "model/Navigation.h"
#include "model/SymbolListenOperationen.h"

namespace {
constexpr int StandardDichte = 35;
constexpr int32_t LaengsteSpanne = 20160;
constexpr int Pause = -1;
constexpr int HalsOben = 1;
constexpr int HalsUnten = 2;

const TSymbolListe* Kategorie1Symbol(const T_PS* s, int stimme) {
    if (!s || !s->LokaleSymbole) return nullptr;
    return FindeKategorie(s->LokaleSymbole->GetListe(stimme), 1);
}

void LoescheTemporaereSymbole(T_PS& s) {
    if (s.Symbole) removeTempElemente(s.Symbole);
    if (s.LokaleSymbole) s.LokaleSymbole->removeTempElemente();
}

T_PS* NaechsterTaktanfang(T_PS* s) {
    for (s = s ? s->Nachfolger() : nullptr; s && !s->TaktInfo; s = s->Nachfolger()) {}
    return s;
}

// The shortest span from this slice to the next event of any voice, and
// the room that goes with it.
struct TMinimum {
    bool gesetzt = false;
    int32_t zeit = 0;
    int teiler = 1;
    int extra = 0;
};

class TPlatzbedarfsLauf {
  public:
    TPlatzbedarfsLauf(TKomposition& k, const TUrsprungsSymbole* glyphen)
        : sicht_(TLayoutsicht::Von(k)), glyphen_(glyphen) {}

    void Laufe(T_PS* s, int taktzahl);

  private:
    int Symbolbreite(const T_PS* s, int stimme) const {
        const TSymbolListe* symbol = Kategorie1Symbol(s, stimme);
        return symbol ? LokaleSymbolbreite(*symbol, glyphen_) : 0;
    }
    bool Mehrtaktpause(T_PS*& s, int64_t& vergangen);
    void StimmeMitPosition(const T_PS* s, int stimme, TMinimum& m) const;
    void StimmeHaelt(const T_PS* s, int stimme, TMinimum& m) const;
    int Zeitplatz(const T_PS& s, const TMinimum& m) const;
    int Vorraum(const T_PS& s) const;
    T_PS* Weiter(T_PS* s, const TMinimum& m, int64_t& vergangen) const;

    TLayoutsicht sicht_;
    const TUrsprungsSymbole* glyphen_;
    int dichte_ = StandardDichte;
    int32_t taktdauer_ = 0;
    const TTaktInfo* takt_ = nullptr;
};

void TPlatzbedarfsLauf::Laufe(T_PS* s, int taktzahl) {
    if (taktzahl <= 0) taktzahl = 1000;
    takt_ = s->TaktInfo.get();
    taktdauer_ = takt_->GetTaktDauer();
    const int64_t grenze = int64_t{std::max(taktdauer_, LaengsteSpanne)} * taktzahl;
    int64_t vergangen = 0;
    while (s && vergangen < grenze) {
        LoescheTemporaereSymbole(*s);
        if (s->TaktInfo) {
            takt_ = s->TaktInfo.get();
            dichte_ = takt_->Dichte[static_cast<size_t>(sicht_.Stimmindex())] -
                      (sicht_.Arbeitsansicht ? 2 : 0);
            taktdauer_ = takt_->GetTaktDauer();
            if (Mehrtaktpause(s, vergangen)) continue;
        }
        TMinimum m;
        for (int stimme : sicht_.Stimmen) {
            if (s->GetPlatz(stimme))
                StimmeMitPosition(s, stimme, m);
            else
                StimmeHaelt(s, stimme, m);
        }
        if (m.gesetzt && m.zeit > taktdauer_) {
            m.zeit = 0; // nothing inside the bar times this slice: the base room
            m.teiler = 1;
        }
        s->Zeitplatz = Zeitplatz(*s, m);
        s->Vorraum = Vorraum(*s);
        s = Weiter(s, m, vergangen);
    }
}

// A bar inside a multi-bar rest takes no room; the rest's first bar takes the
// room of one whole rest with its count. Either way the walk goes on at the
// next bar start.
bool TPlatzbedarfsLauf::Mehrtaktpause(T_PS*& s, int64_t& vergangen) {
    if (sicht_.Arbeitsansicht || !sicht_.MehrtaktpausenGelten(*takt_)) return false;
    const int stimme = sicht_.Stimmindex();
    const int n = takt_->GetMehrtaktzahl(stimme);
    if (n == 1) return false;
    T_PS* naechster = NaechsterTaktanfang(s);
    for (T_PS* t = s; t != naechster; t = t->Nachfolger()) t->Zeitplatz = t->Vorraum = 0;
    if (n > 1) {
        const bool pause = GetTonhoehe(s->GetPlatz(std::max(stimme, 1))) == Pause;
        s->Zeitplatz = Notenwertbreite(Ticks::Ganze, dichte_) + 3 * n + (pause ? 0 : 20);
    }
    vergangen += std::max(taktdauer_, 1);
    s = naechster;
    return true;
}

void TPlatzbedarfsLauf::StimmeMitPosition(const T_PS* s, int stimme, TMinimum& m) const {
    const TNotenPlatz* platz = s->GetPlatz(stimme);
    int32_t t = s->Dauer;
    const T_PS* n = s->Nachfolger();
    for (; n && t < platz->GetFragmentwert() && !Kategorie1Symbol(n, stimme); n = n->Nachfolger())
        t += n->Dauer;
    int extra = Symbolbreite(s, stimme) + GetHinterPlatzbedarf(platz);
    const int32_t wert = platz->GetNotenwert();
    const TNotenPlatz* folgende = n ? n->GetPlatz(stimme) : nullptr;
    if (platz->Notenhals == HalsOben && wert <= Ticks::Viertel && folgende &&
        folgende->Notenhals == HalsUnten && !platz->IstVorgabe(Vorgabe::Hinterplatz))
        extra += Notenwertbreite(wert, dichte_ - 7); // room for the flag
    if (t <= 0 || (m.gesetzt && t > m.zeit)) return;
    m.extra = (m.gesetzt && t == m.zeit) ? std::max(m.extra, extra) : extra;
    m.gesetzt = true;
    m.zeit = t;
    m.teiler = 1;
}

void TPlatzbedarfsLauf::StimmeHaelt(const T_PS* s, int stimme, TMinimum& m) const {
    int32_t t = s->Dauer;
    const T_PS* n = s->Nachfolger();
    for (; n && t <= LaengsteSpanne && !HatStimme(n, stimme) && !Kategorie1Symbol(n, stimme); n = n->Nachfolger())
        t += n->Dauer;
    if (!n) return; // nothing follows in this voice: it times nothing
    if (t <= 0 || (m.gesetzt && t >= m.zeit)) return;
    m.gesetzt = true;
    m.zeit = t;
    m.teiler = 2;
    m.extra = std::max(m.extra, Symbolbreite(s, stimme));
}

int TPlatzbedarfsLauf::Zeitplatz(const T_PS& s, const TMinimum& m) const {
    if (sicht_.Arbeitsansicht && (!s.Data || s.Data->IstLeer())) return 4;
    const int teiler = std::max(m.teiler, 1);
    return std::max(9 / teiler + m.extra, Notenwertbreite(m.zeit / teiler, dichte_));
}

int TPlatzbedarfsLauf::Vorraum(const T_PS& s) const {
    int vorraum = INT_MIN;
    const T_PS* vorher = s.Vorgaenger();
    const bool vorherNoten = vorher && vorher->Data && !vorher->Data->IstLeer();
    for (int stimme : sicht_.Stimmen) {
        const TNotenPlatz* platz = s.GetPlatz(stimme);
        if (!platz) continue;
        int bedarf = GetVorPlatzbedarf(platz);
        if (!s.TaktInfo) {
            const T_PS* vorige = GetVorigePosition(&s, stimme);
            // Room the previous note leaves free absorbs what this one needs in
            // front, but cannot take away room the previous note itself needs.
            if (vorige && bedarf > 0) {
                const int frei = vorige->Zeitplatz - 9 - GetHinterPlatzbedarf(vorige->GetPlatz(stimme));
                bedarf = std::max(0, bedarf - std::max(0, frei));
            }
            if (vorherNoten && !vorher->GetPlatz(stimme)) bedarf /= 2;
        }
        vorraum = std::max(vorraum, bedarf);
    }
    if (vorraum == INT_MIN) return 0;
    const bool mitNoten = s.Data && !s.Data->IstLeer();
    if (s.TaktInfo && vorraum >= 5 && !s.TaktInfo->NummerZeigen && mitNoten) vorraum -= 5;
    return vorraum;
}

// Steps to the next slice where something starts. Without a span (no voice
// sets the time, or every span ran past the bar) the walk takes one slice,
// so that empty bars cannot hold it in place; the slices a span jumps over
// take no room of their own.
T_PS* TPlatzbedarfsLauf::Weiter(T_PS* s, const TMinimum& m, int64_t& vergangen) const {
    if (!m.gesetzt || m.zeit <= 0) {
        vergangen += std::max(s->Dauer, 1);
        return s->Nachfolger();
    }
    vergangen += m.zeit;
    if (takt_->hatGegentaktart()) return s->Nachfolger();
    T_PS* ziel = Vorruecken(s, m.zeit);
    for (T_PS* t = s->Nachfolger(); t && t != ziel; t = t->Nachfolger()) t->Zeitplatz = t->Vorraum = 0;
    return ziel;
}
} // namespace

void BerechnePlatzbedarf(TKomposition& komposition, T_PS* start, int taktzahl,
                         const TUrsprungsSymbole* glyphen) {
    T_PS* anfang = GetTaktanfang(start);
    if (!anfang) return;
    if (T_PS* vorher = GetTaktanfang(anfang->Vorgaenger())) anfang = vorher;
    TPlatzbedarfsLauf(komposition, glyphen).Laufe(anfang, taktzahl);
}
