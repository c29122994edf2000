/*
 * Maps accidental codes to semitone alterations and uses that one table to test, read and change
 * the spelling of a key; for code 0, NotierterSchritt falls back to the key-signature lookup in
 * Tonart.
 */
#include "theory/Vorzeichen.h"

#include "theory/Tonart.h"
#include "theory/Tonhoehe.h"

int Alteration(int code) {
    switch (code) {
    case VzBe:
    case VzAufloesungBe:
        return -1;
    case VzDoppelbe:
        return -2;
    case VzKreuz:
    case VzAufloesungKreuz:
        return 1;
    case VzDoppelkreuz:
        return 2;
    default: // 0, naturals and unknown codes
        return 0;
    }
}

bool VorzeichenPasst(int code, int tonhoehe) {
    if (code == VzOhne) return true;
    if (!IstVorzeichencode(code) || tonhoehe < 0) return false;
    // Example: a sharp on 61 leaves 60 (C), which fits; a sharp on 64 leaves 63, which is no
    // natural step, so it does not fit.
    return IstStammton(Mod12(tonhoehe % 12 - Alteration(code)));
}

int NotierterSchritt(int tonhoehe, int code, int vorzeichenzahl) {
    if (tonhoehe < 0 || !IstVorzeichencode(code)) return KeineTonklasse;
    int tonklasse = tonhoehe % 12;
    if (code != VzOhne) {
        int stamm = Mod12(tonklasse - Alteration(code));
        return IstStammton(stamm) ? stamm : KeineTonklasse;
    }
    // The signature alters the steps injectively (F is sharpened before E, C
    // before B; B is flattened before C, E before F), so at most one step
    // matches.
    for (int stamm = 0; stamm < 12; ++stamm)
        if (IstStammton(stamm) &&
            Mod12(stamm + AlterationDurchTonart(stamm, vorzeichenzahl)) == tonklasse)
            return stamm;
    return KeineTonklasse;
}

bool LoescheVorzeichen(TSchreibweise& ton, bool tonhoeheBehalten) {
    bool geaendert = false;
    if (!tonhoeheBehalten && ton.Tonhoehe >= 0) {
        // Removing the alteration keeps the notated step: a flat on 63 (E flat) becomes 64.
        int neu = ton.Tonhoehe - Alteration(ton.Vorzeichen);
        if (neu != ton.Tonhoehe && neu >= 0 && neu <= HoechsteTonhoehe) {
            ton.Tonhoehe = neu;
            geaendert = true;
        }
    }
    if (ton.Vorzeichen != VzOhne) {
        ton.Vorzeichen = VzOhne;
        geaendert = true;
    }
    return geaendert;
}

bool VerwechseleEnharmonisch(TSchreibweise& ton) {
    uint8_t neu;
    if (ton.Vorzeichen == VzBe)
        neu = VzKreuz;
    else if (ton.Vorzeichen == VzKreuz)
        neu = VzBe;
    else
        return false;
    // Example: a sharp on 64 names no step, and the flat that replaces it reads 65, F, so the swap
    // is made.
    if (!VorzeichenPasst(neu, ton.Tonhoehe)) return false;
    ton.Vorzeichen = neu;
    return true;
}
