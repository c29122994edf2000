#include "app/fenster/Cursortasten.h"

#include <algorithm>

#include "app/fenster/Notenaenderung.h"
#include "app/fenster/Notenfenster.h"
#include "files/Rueckgaengig.h"
#include "model/Komposition.h"
#include "model/Navigation.h"
#include "model/Note.h"
#include "model/Noteneingabe.h"
#include "model/Sprachtexte.h"
#include "model/TaktInfo.h"

namespace {
constexpr int TextAenderung = 24;
constexpr int32_t HoechsteTaste = 125;
constexpr int32_t TiefsteTaste = 1;

int Stimme(TNotenfenster& f) {
    return f.GetKomposition()->GetAktStimme();
}
T_PS* Cursor(TNotenfenster& f) {
    return f.GetKomposition()->GetAktPlatz();
}

// The next slice that is not a spare slice of a free-length bar.
T_PS* NaechsterPlatz(T_PS* s) {
    T_PS* n = s ? s->Nachfolger() : nullptr;
    while (n && n->Platzflag)
        n = n->Nachfolger();
    return n;
}

// After the entry of the voice at the cursor, or the next slice where the
// voice has none.
T_PS* NaechstePosition(TNotenfenster& f) {
    T_PS* s = Cursor(f);
    T_PS* nach = GetPositionsanfang(s, Stimme(f)) ? GetNaechstePosition(s, Stimme(f)) : nullptr;
    return nach ? nach : NaechsterPlatz(s);
}

T_PS* VorigePosition(TNotenfenster& f) {
    T_PS* vor = Cursor(f)->Vorgaenger();
    if (!vor) return nullptr;
    T_PS* anfang = GetPositionsanfang(vor, Stimme(f));
    return anfang ? anfang : vor;
}

bool Bewege(TNotenfenster& f, T_PS* ziel) {
    if (!ziel) return false;
    f.SetzeAktCursor(ziel);
    return true;
}

// Right past the last slice: an empty bar of the last bar's metre is added.
bool NachRechts(TNotenfenster& f) {
    if (T_PS* ziel = NaechstePosition(f)) return Bewege(f, ziel);
    f.Bearbeite({Text(TextAenderung)}, [](TKomposition& k) {
        const T_PS* letzterTakt = GetTaktanfang(k.GetLetzterPlatz());
        T_PS* neu = k.NeueTakteAnhaengen(1, letzterTakt->TaktInfo->GetTaktart());
        k.SetAktPlatz(neu);
    });
    return true;
}

bool Stimmwechsel(TNotenfenster& f, int richtung) {
    TKomposition& k = *f.GetKomposition();
    for (int v = k.GetAktStimme() + richtung; v >= 1 && v <= Stimmzahl; v += richtung)
        if (k.StimmeExistiert(v)) {
            k.SetAktStimme(v);
            f.GetAnzeige().CursorNeuZeichnen();
            return true;
        }
    return false;
}

// One system up or down, turning the page when the system lies on another.
bool Systemwechsel(TNotenfenster& f, int richtung) {
    TKomposition& k = *f.GetKomposition();
    const TNotenlayout& layout = k.GetAktLayout();
    int nummer = 0;
    if (richtung > 0) return Bewege(f, GetNaechstenSystemanfang(Cursor(f), layout, nummer));
    T_PS* anfang = GetSystemanfang(Cursor(f), layout, nummer);
    T_PS* davor = anfang ? anfang->Vorgaenger() : nullptr;
    return Bewege(f, davor ? GetSystemanfang(davor, layout, nummer) : nullptr);
}

T_PS* LetzterPlatz(TKomposition& k) {
    T_PS* s = k.GetLetzterPlatz();
    while (s && s->Platzflag && s->Vorgaenger())
        s = s->Vorgaenger();
    return s;
}

// + and −: the note at the cursor one semitone up or down, within 1..125.
bool Tonschritt(TNotenfenster& f, int richtung) {
    TNote* note = NoteAmCursor(*f.GetKomposition());
    if (!note) return false;
    const int32_t neu = std::clamp(note->GetTonhoehe() + richtung, TiefsteTaste, HoechsteTaste);
    if (neu == note->GetTonhoehe()) return false;
    AendereAmCursor(f, [&](TKomposition&) { note->SetTonhoehe(neu); });
    return true;
}

// The entry of the voice that covers `platz` becomes a rest of its length
// and the cursor goes to it.
bool LoescheEintrag(TNotenfenster& f, T_PS* platz) {
    const int v = Stimme(f);
    T_PS* anfang = platz ? GetPositionsanfang(platz, v) : nullptr;
    const TNotenPlatz* eintrag = anfang ? anfang->GetPlatz(v) : nullptr;
    if (!eintrag || eintrag->GetFragmentart() != 0 || eintrag->GetTonhoehe() == -1) return false;
    TNoteR pause;
    pause.SetTonhoehe(-1);
    pause.SetNotenwert(eintrag->GetNotenwert());
    f.Bearbeite({Text(TextAenderung)}, [&](TKomposition& k) {
        // the snapshot keeps the cursor where it was, so that undo puts it back there
        int zeile = 0;
        k.GetAktZeile(zeile);
        SichereBereichVon(k, anfang, k.GetAktPlatz(), zeile, zeile);
        k.SetAktPlatz(anfang);
        NoteAmPlatzEinfuegen(anfang, v, pause, Eingabemodus::Normal);
    });
    return true;
}
} // namespace

bool Cursortaste(TNotenfenster& f, const TTaste& taste) {
    const std::string& n = taste.Name;
    if (n == "Right") return NachRechts(f);
    if (n == "Left" || n == "Backtab" || (n == "Tab" && taste.Shift))
        return Bewege(f, VorigePosition(f));
    if (n == "Tab") return Bewege(f, NaechstePosition(f));
    if (n == "Up") return Stimmwechsel(f, -1);
    if (n == "Down") return Stimmwechsel(f, +1);
    if (n == "PgUp") return Systemwechsel(f, -1);
    if (n == "PgDown") return Systemwechsel(f, +1);
    if (n == "Home") return Bewege(f, f.GetKomposition()->GetErsterPlatz());
    if (n == "End") return Bewege(f, LetzterPlatz(*f.GetKomposition()));
    if (n == "+") return Tonschritt(f, +1);
    if (n == "-") return Tonschritt(f, -1);
    if (n == "Backspace") return LoescheEintrag(f, Cursor(f)->Vorgaenger());
    if (n == "Del" && !taste.Shift && !taste.Strg) return LoescheEintrag(f, Cursor(f));
    return false;
}
