/*
 * Routes each key press of a score window to the edit it stands for. Taste applies the solfège
 * mapping when the option is set and turns any thrown exception into a message. Verarbeite
 * separates character keys from named keys and first catches # or B typed right after a letter.
 * Input state (note value, dots, chord mode) lives in zustand_. buchstabeIn_ and
 * cursorNachBuchstabe_ remember the window and cursor slice after the last letter, so only the
 * very next key can put a sign on that note.
 */
#include "app/fenster/Tastenverarbeitung.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "app/fenster/Ablagetasten.h"
#include "app/fenster/Akkordtasten.h"
#include "app/fenster/Blocktasten.h"
#include "app/fenster/Bogentaste.h"
#include "app/fenster/Cursortasten.h"
#include "app/fenster/Halstasten.h"
#include "app/fenster/Klammertaste.h"
#include "app/fenster/Kopftasten.h"
#include "app/fenster/Noteneintrag.h"
#include "app/fenster/Notenfenster.h"
#include "app/fenster/Solfege.h"
#include "app/fenster/Symbolauswahl.h"
#include "app/fenster/Notengroesse.h"
#include "app/fenster/Notenverschiebung.h"
#include "app/fenster/Takttasten.h"
#include "app/fenster/Tonbuchstaben.h"
#include "app/fenster/Tremolotaste.h"
#include "app/fenster/Vorzeichentaste.h"
#include "app/fenster/Zeilenumbruch.h"
#include "files/Ablage.h"
#include "model/Ausnahmen.h"
#include "model/Komposition.h"
#include "model/Navigation.h"
#include "model/NoteEinfuegen.h"
#include "model/TaktInfo.h"

namespace {
// X enters the placeholder pitch and R the rest pitch through these values rather than a sounding
// note.
constexpr int32_t Platzhalterton = -2;
constexpr int32_t Pausenton = -1;

// Only the pitch is set here; Eintragen adds the note value.
TNoteR Record(int32_t tonhoehe) {
    TNoteR r;
    r.SetTonhoehe(tonhoehe);
    return r;
}

// Plain cursor moves; they drop a marked block.
bool BewegtCursor(const TTaste& taste) {
    static const char* const Namen[] = {"Left", "Right", "Tab",  "Backtab",
                                        "Home", "End",   "PgUp", "PgDown"};
    // Shifted moves are excluded, so they keep a marked block.
    if (taste.Shift) return false;
    return std::any_of(std::begin(Namen), std::end(Namen),
                       [&](const char* n) { return taste.Name == n; });
}

bool IstVorzeichen(const TTaste& taste) {
    return taste.Zeichen() == '#' || taste.Zeichen() == 'B';
}
} // namespace

bool TTastenverarbeitung::Taste(TNotenfenster& fenster, const TTaste& taste) {
    // Without a composition the key is not handled.
    if (!fenster.GetKomposition()) return false;
    try {
        return Verarbeite(fenster, fenster.GetOptionen().Solfege ? SolfegeTaste(taste) : taste);
    } catch (const std::exception& fehler) {
        // An exception from any handler ends the key with a message and false.
        fenster.GetAnzeige().Meldung(fehler.what());
        return false;
    }
}

bool TTastenverarbeitung::Verarbeite(TNotenfenster& fenster, const TTaste& taste) {
    // std::exchange clears the letter memory on every key, so only the key right after a letter
    // sees it. It must also be the same window with the cursor unmoved: C, then Right, then # puts
    // the sign at the cursor instead.
    const bool nachBuchstabe = std::exchange(buchstabeIn_, nullptr) == &fenster &&
                               fenster.GetKomposition()->GetAktPlatz() == cursorNachBuchstabe_;
    // This is checked before the character keys, so # or B right after a letter always goes to
    // that note's sign.
    if (nachBuchstabe && IstVorzeichen(taste)) return VorzeichenNachBuchstabe(fenster, taste);
    if (taste.Zeichen()) return Zeichentaste(fenster, taste);
    return BenannteTaste(fenster, taste);
}

bool TTastenverarbeitung::Zeichentaste(TNotenfenster& fenster, const TTaste& taste) {
    const char c = taste.Zeichen();
    // Order matters: Ctrl+Z and Ctrl+0 to 5 come first, and any character Halbtoene accepts is
    // entered as a note before the letter commands below are tried.
    if (taste.Strg && c == 'Z') return Rueckgaengig(fenster);
    // Ctrl+3 passes 3 to the tremolo handler.
    if (taste.Strg && c >= '0' && c <= '5') return Tremolotaste(fenster, c - '0');
    if (Halbtoene(c) >= 0) return Buchstabe(fenster, taste);
    if (c == 'R' && !taste.Strg) return Pause(fenster);
    if (c == 'X') return Eintragen(fenster, Record(Platzhalterton), Eingabemodus::Interaktiv);
    if (c == '.' || c == ',') return Punkttaste(taste);
    if (IstVorzeichen(taste)) return Vorzeichentaste(fenster, taste);
    if (c == 'L' && !taste.Strg) return VorzeichenLoeschen(fenster);
    if (c == 'W' && !taste.Strg) return MarkiereNaechstesSymbol(fenster);
    if (c == 'S' && !taste.Strg) return Bogentaste(fenster);
    if (IstHalstaste(taste)) return Halstaste(fenster, taste);
    // M and N step a symbol only while one is marked; otherwise they fall through to later
    // handlers.
    if ((c == 'M' || c == 'N') && !taste.Strg && fenster.GetSymbolauswahl())
        return SymbolSchritt(fenster, c == 'M' ? +1 : -1);
    if (IstKopftaste(taste)) return Kopftaste(fenster, taste);
    if (IstKlammertaste(taste)) return Klammertaste(fenster, taste);
    if (IstTakttaste(taste)) return Takttaste(fenster, taste);
    if (c == '<' && !taste.Strg)
        return taste.Shift ? VerkleinereNote(fenster) : VergroessereNote(fenster);
    // Anything still unhandled after the value keys goes to the cursor keys.
    if (Notenwerttaste(taste)) return true;
    return Cursortaste(fenster, taste);
}

bool TTastenverarbeitung::BenannteTaste(TNotenfenster& fenster, const TTaste& taste) {
    if (taste.Name == "F3") return MarkiereFolgeton(fenster);
    // In chord mode PgUp and PgDown move the chord an octave; with Shift they are left to later
    // handlers.
    if (zustand_.GetAkkordmodus() && !taste.Shift &&
        (taste.Name == "PgUp" || taste.Name == "PgDown"))
        return OktaviereAkkord(fenster, taste.Name == "PgUp" ? +1 : -1);
    if (taste.Name == "F4") {
        zustand_.AkkordmodusUmschalten();
        return true;
    }
    if (taste.Name == "Space") {
        // Ctrl+Space always enters a rest, and plain Space does too when the option is set;
        // otherwise Space toggles playback.
        if (taste.Strg || fenster.GetOptionen().PausenMitLeertaste) return Pause(fenster);
        fenster.GetAnzeige().WiedergabeUmschalten();
        return true;
    }
    if (taste.Name == "Return" || taste.Name == "Enter") {
        if (taste.Strg) return ZeilenUmbruch(fenster);
        fenster.GetAnzeige().NotendialogOeffnen();
        return true;
    }
    if (IstAblagetaste(taste)) return Ablagetaste(fenster, taste, GetAblage());
    if (IstBlocktaste(fenster, taste)) return Blocktaste(fenster, taste);
    // Ctrl+Left and Ctrl+Right reach the entry move only after the clipboard and block keys have
    // declined them.
    if (taste.Strg && !taste.Shift && (taste.Name == "Left" || taste.Name == "Right"))
        return VerschiebeNote(fenster, taste.Name == "Right" ? +1 : -1);
    // No return here: the block is dropped and the cursor key below still runs.
    if (BewegtCursor(taste)) BlockAufheben(fenster);
    if (taste.Name == "Esc") {
        fenster.GetAnzeige().WiedergabeStoppen();
        return true;
    }
    return Cursortaste(fenster, taste);
}

// 1, 2, 4, 8, 6: whole to sixteenth; Shift+2 and Shift+4: 32nd and 64th.
bool TTastenverarbeitung::Notenwerttaste(const TTaste& taste) {
    // Ctrl with a digit is left to other handlers.
    if (taste.Strg) return false;
    int32_t wert = 0;
    switch (taste.Zeichen()) {
    case '1':
        wert = Ticks::Ganze;
        break;
    case '2':
        wert = taste.Shift ? Ticks::Ganze / 32 : Ticks::Halbe;
        break;
    case '4':
        wert = taste.Shift ? Ticks::Ganze / 64 : Ticks::Viertel;
        break;
    case '8':
        wert = Ticks::Achtel;
        break;
    case '6':
        wert = Ticks::Ganze / 16;
        break;
    default:
        return false;
    }
    // Stored only; it applies to later entries through WertFuerEingabe.
    zustand_.SetNotenwert(wert);
    return true;
}

bool TTastenverarbeitung::Punkttaste(const TTaste& taste) {
    if (taste.Strg) return false;
    // The comma, with or without Shift, gives the paired dot; Shift+. gives the double dot and .
    // alone the single dot.
    if (taste.Zeichen() == ',')
        zustand_.PunktPaar();
    else if (taste.Shift)
        zustand_.Doppelpunkt();
    else
        zustand_.Punkt();
    return true;
}

bool TTastenverarbeitung::Buchstabe(TNotenfenster& fenster, const TTaste& taste) {
    TKomposition& k = *fenster.GetKomposition();
    // Shift, Ctrl and the clef at the cursor give the base; the letter and the key signature's
    // accidental count at the cursor then give the pitch.
    const int grund = Grundtaste(taste.Shift, taste.Strg, SchluesselAmCursor(k));
    const int tonhoehe = TasteFuerBuchstabe(taste.Zeichen(), grund, VorzeichenzahlAmCursor(k));
    // Worked out before the entry, while the cursor still stands where the note goes; it is used
    // only for the played tone.
    const int klingend = KlingendeTaste(k, tonhoehe);
    const bool akkord = zustand_.GetAkkordmodus();
    const int modus = akkord ? Eingabemodus::AkkordtonWeiter : Eingabemodus::Interaktiv;
    if (!Eintragen(fenster, Record(tonhoehe), modus)) return false;
    // In chord mode no letter memory is kept, so # after a chord tone goes to the ordinary sign
    // key.
    if (!akkord) {
        buchstabeIn_ = &fenster;
        // The cursor after the entry is remembered, so a following # or B can find the note just
        // before it.
        cursorNachBuchstabe_ = k.GetAktPlatz();
    }
    if (fenster.GetOptionen().TonBeiEingabe)
        fenster.GetAnzeige().TonSpielen(klingend, k.GetAktStimme());
    return true;
}

// # or B typed straight after a letter belongs to the note just entered, which
// stands before the cursor now: the cursor goes back to it for the sign and
// then on again, as the user typing "C #" means C sharp.
bool TTastenverarbeitung::VorzeichenNachBuchstabe(TNotenfenster& fenster, const TTaste& taste) {
    TKomposition& k = *fenster.GetKomposition();
    T_PS* cursor = k.GetAktPlatz();
    T_PS* vorher = cursor ? cursor->Vorgaenger() : nullptr;
    // The start of the cursor voice's note in the slice before the cursor; without one, the sign
    // goes to the cursor as usual.
    T_PS* note = vorher ? GetNotenanfang(vorher, k.GetAktStimme()) : nullptr;
    if (!note) return Vorzeichentaste(fenster, taste);
    fenster.SetzeAktCursor(note);
    const bool gesetzt = Vorzeichentaste(fenster, taste);
    // The sign changes no slice, so the cursor's slice is still there.
    fenster.SetzeAktCursor(cursor);
    return gesetzt;
}

bool TTastenverarbeitung::Pause(TNotenfenster& fenster) {
    return Eintragen(fenster, Record(Pausenton), Eingabemodus::Interaktiv);
}

bool TTastenverarbeitung::Eintragen(TNotenfenster& fenster, TNoteR r, int modus) {
    TKomposition& k = *fenster.GetKomposition();
    const T_PS* takt = GetTaktanfang(k.GetAktPlatz());
    const int32_t wert = zustand_.WertFuerEingabe();
    // When the cursor's bar has a record, it converts the chosen value for the voice; otherwise
    // the value is used as it is.
    r.SetNotenwert(takt && takt->TaktInfo ? takt->TaktInfo->NominalInTicks(wert, k.GetAktStimme())
                                          : wert);
    const bool eingetragen = TrageEin(fenster, r, modus);
    if (eingetragen) zustand_.NachEingabe();
    return eingetragen;
}

bool TTastenverarbeitung::Rueckgaengig(TNotenfenster& fenster) {
    const std::string meldung = fenster.Rueckgaengig();
    // An empty answer shows nothing, any text is shown, and the key counts as handled either way.
    if (!meldung.empty()) fenster.GetAnzeige().Meldung(meldung);
    return true;
}
