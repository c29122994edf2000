#include "app/fenster/Kopftasten.h"

#include <cstdint>

#include "app/fenster/Notenaenderung.h"
#include "app/fenster/Notenfenster.h"
#include "model/Komposition.h"
#include "model/Note.h"

namespace {
constexpr uint8_t Kopfformen = 13;
constexpr uint8_t KopfAmPlatz = 2;
constexpr uint8_t KopfLinks = 4;  // moved left by hand
constexpr uint8_t KopfRechts = 5; // moved right by hand

// The head placement after J (richtung −1) or K (+1).
uint8_t Verschoben(const TNotenPlatz& ton, int richtung) {
    const uint8_t gegenteil = richtung < 0 ? KopfRechts : KopfLinks;
    if (ton.Kopfverschiebung == gegenteil) return KopfAmPlatz;
    TNotenPlatz probe; // the model's rule: a head already placed by hand stays
    probe.Kopfverschiebung = ton.Kopfverschiebung;
    richtung < 0 ? probe.SchiebeKopfmanuellLinks() : probe.SchiebeKopfmanuellrechts();
    return probe.Kopfverschiebung;
}

uint8_t Kopfform(const TNotenPlatz& ton, char taste) {
    return taste == 'M' ? static_cast<uint8_t>((ton.GetKopfform() + 1) % Kopfformen) : 0;
}

// A head field of the target tones: how it is read and written.
struct TKopffeld {
    uint8_t (*Lies)(const TNotenPlatz&);
    void (*Schreibe)(TNotenPlatz&, uint8_t);
};
constexpr TKopffeld Verschiebung{[](const TNotenPlatz& t) { return t.Kopfverschiebung; },
                                 [](TNotenPlatz& t, uint8_t w) { t.Kopfverschiebung = w; }};
constexpr TKopffeld Form{[](const TNotenPlatz& t) { return t.GetKopfform(); },
                         [](TNotenPlatz& t, uint8_t w) { t.SetKopfform(w); }};

// The new value of every target tone; the edit runs only when one changes.
template <class Neu>
bool AendereKoepfe(TNotenfenster& f, TNote& note, const TKopffeld& feld, Neu neu) {
    bool aendert = false;
    FuerZieltoene(note, [&](TNotenPlatz& ton) { aendert = aendert || feld.Lies(ton) != neu(ton); });
    if (!aendert) return false;
    AendereAmCursor(f, [&](TKomposition&) {
        FuerZieltoene(note, [&](TNotenPlatz& ton) { feld.Schreibe(ton, neu(ton)); });
    });
    return true;
}
} // namespace

bool IstKopftaste(const TTaste& taste) {
    const char c = taste.Zeichen();
    return !taste.Strg && !taste.Shift && (c == 'J' || c == 'K' || c == 'M' || c == 'N');
}

bool Kopftaste(TNotenfenster& f, const TTaste& taste) {
    TNote* note = IstKopftaste(taste) ? NoteAmCursor(*f.GetKomposition()) : nullptr;
    if (!note) return false;
    const char c = taste.Zeichen();
    if (c == 'M' || c == 'N')
        return AendereKoepfe(f, *note, Form,
                             [&](const TNotenPlatz& ton) { return Kopfform(ton, c); });
    const int richtung = c == 'J' ? -1 : +1;
    return AendereKoepfe(f, *note, Verschiebung,
                         [&](const TNotenPlatz& ton) { return Verschoben(ton, richtung); });
}
