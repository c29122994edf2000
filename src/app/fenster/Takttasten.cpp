/*
 * Handles Q and ; on the bar record found at the start of the cursor's bar, with every change made
 * through AendereAmCursor. Q alone cycles the display mode. Shift or Ctrl alone moves the offset
 * within the 16-bit range, and Shift and Ctrl together are refused. ; toggles OptionS.
 */
#include "app/fenster/Takttasten.h"

#include <cstdint>
#include <limits>

#include "app/fenster/Notenaenderung.h"
#include "app/fenster/Notenfenster.h"
#include "model/Komposition.h"
#include "model/Navigation.h"
#include "model/TaktInfo.h"

namespace {
constexpr uint8_t Anzeigearten = 3;
constexpr uint8_t AnzeigeMitVersatz = 2;
// The score file keeps the offset in 16 bits.
constexpr int32_t KleinsterVersatz = std::numeric_limits<int16_t>::min();
constexpr int32_t GroessterVersatz = std::numeric_limits<int16_t>::max();

TTaktInfo* TaktAmCursor(TKomposition& k) {
    T_PS* anfang = GetTaktanfang(k.GetAktPlatz());
    return anfang ? anfang->TaktInfo.get() : nullptr;
}

bool Versatz(TNotenfenster& f, TTaktInfo& takt, int schritt) {
    const int32_t neu = takt.Einzug + schritt;
    // The range check comes before the edit, so a refused step changes nothing: Einzug 32767 with
    // Shift+Q would give 32768 and answers false.
    if (neu < KleinsterVersatz || neu > GroessterVersatz) return false;
    AendereAmCursor(f, [&](TKomposition&) {
        takt.Einzug = neu;
        takt.SetAnzeige(AnzeigeMitVersatz, false, 0);
    });
    return true;
}
} // namespace

bool IstTakttaste(const TTaste& taste) {
    return taste.Zeichen() == 'Q' || taste.Zeichen() == ';';
}

bool Takttaste(TNotenfenster& f, const TTaste& taste) {
    TTaktInfo* takt = IstTakttaste(taste) ? TaktAmCursor(*f.GetKomposition()) : nullptr;
    // No bar record at the cursor, a key other than Q or ;, or Shift with Ctrl together are left
    // to other handlers.
    if (!takt || (taste.Shift && taste.Strg)) return false;
    Taktart& art = takt->GetTaktart();
    if (taste.Zeichen() == ';') {
        AendereAmCursor(f, [&](TKomposition&) { art.OptionS = art.OptionS ? 0 : 1; });
        return true;
    }
    // Exactly one of Shift and Ctrl is held: Shift raises by one, Ctrl lowers by one.
    if (taste.Shift != taste.Strg) return Versatz(f, *takt, taste.Shift ? +1 : -1);
    AendereAmCursor(
        f, [&](TKomposition&) { takt->SetAnzeige((art.Anzeige + 1) % Anzeigearten, false, 0); });
    return true;
}
