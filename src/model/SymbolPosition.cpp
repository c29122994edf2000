#include "model/SymbolPosition.h"

#include <cstdlib>

#include "model/SymbolArten.h"

namespace {

// The coordinates of a symbol as one record: its own or a voice's.
struct TLage {
    int32_t* OffsetX;
    int32_t* OffsetY;
    int32_t* ManuellX;
    int32_t* ManuellY;
};

TLage EigeneLage(TSymbolListe& s) {
    return {&s.OffsetX, &s.OffsetY, &s.ManuellX, &s.ManuellY};
}

TLage Stimmlage(TLokaleVerschiebedaten& d) {
    return {&d.OffsetX, &d.OffsetY, &d.ManuellX, &d.ManuellY};
}

// The record a write goes to: the voice's local displacement (created on
// demand) or, for voice 0 or a voice outside 1..4, the symbol's own.
TLage ZielFuerSchreiben(TSymbolListe& s, int stimme) {
    if (stimme > 0 && stimme <= Stimmzahl) {
        if (!s.LokaleVerschiebungen) s.LokaleVerschiebungen = std::make_unique<TLokalList>();
        return Stimmlage(*s.LokaleVerschiebungen->Hole(stimme));
    }
    return EigeneLage(s);
}

// The record a read comes from: the voice's local displacement when it has
// one, else the symbol's own.
TLage QuelleFuerLesen(TSymbolListe& s, int stimme) {
    TLokaleVerschiebedaten* lokal =
        stimme > 0 && s.LokaleVerschiebungen ? s.LokaleVerschiebungen->Get(stimme) : nullptr;
    return lokal ? Stimmlage(*lokal) : EigeneLage(s);
}

bool IstBogen(uint8_t art) {
    return art == Symbolart::Bogen || art == Symbolart::Bogen2;
}

// Kinds whose small horizontal drags are jitter of the click, not a move.
bool IgnoriertKleineXAenderung(uint8_t art) {
    return art == 26 || art == 27 || art == 50 || art == 57 || art == Symbolart::BeschrifteterText;
}

bool IstVerzierungssatz(uint8_t art) {
    return art >= Symbolart::VerzierungErste && art <= Symbolart::VerzierungLetzte;
}

// Kinds that sit on the bar line and so have no manual x of their own in a part.
bool OhneStimmManuellX(uint8_t art) {
    return art == 24 || art == 35 || art == 36 || art == 41 || art == 42 || art == 59 ||
           art == 146 || art == 147;
}

} // namespace

void SetzeVerschiebung(TSymbolListe& s, int32_t x, int32_t y, int stimme) {
    TLage ziel = ZielFuerSchreiben(s, stimme);
    *ziel.OffsetX = x;
    *ziel.OffsetY = y;
}

void VerschiebeManuell(TSymbolListe& s, int32_t x, int32_t y, int stimme,
                       const TVerzierungsvorgabeMerken& merken) {
    TLage ziel = ZielFuerSchreiben(s, stimme);
    if (IstBogen(s.Art)) {
        // A slur is reshaped rather than moved: its offset takes the move and
        // its curvature follows the change of height.
        s.Wert += y - *ziel.OffsetY;
        *ziel.OffsetX = x;
        *ziel.OffsetY = y;
        return;
    }
    if (!(IgnoriertKleineXAenderung(s.Art) && std::abs(x - *ziel.ManuellX) <= 1)) *ziel.ManuellX = x;
    if (!IstTaktstrichArt(s.Art)) *ziel.ManuellY = y;
    if (s.Art == 50) s.Platzierung = static_cast<int16_t>(60 - y * 24 / 35);
    if (IstVerzierungssatz(s.Art) && merken) merken(s.Art, x, y);
}

void VerschiebeUm(TSymbolListe& s, int32_t dx, int32_t dy, int stimme,
                  const TVerzierungsvorgabeMerken& merken) {
    const TLage jetzt = QuelleFuerLesen(s, stimme);
    const bool bogen = IstBogen(s.Art); // a slur's move goes to its offset
    const int32_t x = (bogen ? *jetzt.OffsetX : *jetzt.ManuellX) + dx;
    const int32_t y = (bogen ? *jetzt.OffsetY : *jetzt.ManuellY) + dy;
    VerschiebeManuell(s, x, y, stimme, merken);
}

int32_t GetSymbolX(const TSymbolListe& s, int stimme) {
    if (s.Art == Symbolart::Anzeige) return 10;
    if (IstBogen(s.Art) && s.Platzierung == 2) return -2;
    TLage quelle = QuelleFuerLesen(const_cast<TSymbolListe&>(s), stimme);
    return *quelle.OffsetX + *quelle.ManuellX;
}

int32_t GetSymbolY(TSymbolListe& s, int stimme) {
    if (IstTaktstrichArt(s.Art)) return 0;
    TLage quelle = QuelleFuerLesen(s, stimme);
    if (IstBogen(s.Art)) *quelle.ManuellY = 0;
    return *quelle.OffsetY + *quelle.ManuellY;
}

int32_t GetManuellX(const TSymbolListe& s, int stimme) {
    if (stimme <= 0) return s.ManuellX;
    const TLokaleVerschiebedaten* lokal =
        s.LokaleVerschiebungen ? s.LokaleVerschiebungen->Get(stimme) : nullptr;
    if (lokal) return lokal->ManuellX;
    return OhneStimmManuellX(s.Art) ? 0 : s.ManuellX;
}

std::string GetSymbolText(const TSymbolListe& s) {
    return s.Daten ? s.Daten->Text : std::string();
}
