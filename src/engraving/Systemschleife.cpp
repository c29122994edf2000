/*
 * Lays out systems one after another. For each system it fills the record from the staff
 * definition in force, lets SystemFuellen take slices until the system is full, places the next
 * system below it, and starts a new page when that system would pass the bottom margin.
 * BerechneSysteme wraps the loop: it does nothing during a mouse drag and refreshes the key widths
 * first. After the loop it spreads the systems vertically outside the working view, copies the
 * rows into the slices, and finds the cursor's page again. TSystemschleife remembers the last
 * staff definition it found, so that looking up a later bar walks back only to the bar of the
 * previous lookup.
 */
#include "engraving/Systemschleife.h"

#include <algorithm>

#include "engraving/Layoutsicht.h"
#include "engraving/Stimmennamen.h"
#include "engraving/SystemFuellen.h"
#include "engraving/Systemtabelle.h"
#include "engraving/Tonartbreiten.h"
#include "engraving/VertikaleVerteilung.h"
#include "model/Komposition.h"
#include "model/Navigation.h"
#include "model/NotenSystem.h"

namespace {
// Keep-count hints apply only when at least this much duration follows the cursor.
constexpr int32_t HalteabstandNachCursor = 40320;

T_PS* NaechsterTaktanfang(const T_PS* s) {
    T_PS* n = s ? s->Nachfolger() : nullptr;
    // Returns nullptr when no later slice carries bar info.
    while (n && !n->TaktInfo)
        n = n->Nachfolger();
    return n;
}

struct THaltehinweise {
    bool A = false, B = false;
};

// After note input the systems around the cursor keep their bar counts, so
// that a bar being typed into does not jump between systems.
THaltehinweise Haltehinweise(TKomposition& k, const TLayoutsicht& sicht,
                             const TLayoutAnlass& anlass) {
    THaltehinweise h;
    T_PS* cursor = k.GetCursorPlatz();
    // No hints are given unless the run follows note input with a cursor placed. A single-part
    // view outside the working view gets none either.
    if (!anlass.NachNoteneingabe || !cursor || (sicht.Einzelstimme && !sicht.Arbeitsansicht))
        return h;
    int32_t folgend = 0;
    // A slice with a duration below 1 counts as 1, so slices without duration still bring the loop
    // to its end.
    for (const T_PS* s = cursor; s && folgend < HalteabstandNachCursor; s = s->Nachfolger())
        folgend += std::max(s->Dauer, 1);
    if (folgend < HalteabstandNachCursor) return h;
    T_PS* takt = GetTaktanfang(cursor);
    // B holds the start of the following system in place. A holds when the cursor's bar, or the
    // bar of the slice before the cursor, begins a system.
    h.B = IstSystemanfang(NaechsterTaktanfang(takt), sicht.Einzelstimme);
    h.A = IstSystemanfang(takt, sicht.Einzelstimme) ||
          IstSystemanfang(GetTaktanfang(cursor->Vorgaenger()), sicht.Einzelstimme);
    return h;
}

// A piece whose first bar is shorter than its metre opens with an upbeat.
bool BeginntMitAuftakt(const T_PS* erster) {
    if (!erster || !erster->TaktInfo) return false;
    // Summed wide: a damaged file may hold slices of any length.
    int64_t dauer = 0;
    const T_PS* s = erster;
    do {
        dauer += s->Dauer;
        s = s->Nachfolger();
    } while (s && !s->TaktInfo);
    // When the first bar's slices add up to at least the metre's bar length, the piece has no
    // upbeat.
    return dauer < erster->TaktInfo->GetTaktDauer();
}

class TSystemschleife {
  public:
    TSystemschleife(TKomposition& k, TSystemtabelle& t, const TLayoutAnlass& anlass)
        : k_(k), t_(t), layout_(k.GetAktLayout()), sicht_(TLayoutsicht::Von(k)), anlass_(anlass) {
        // A layout space of 0 or less falls back to the fixed substitute, because s_ scales every
        // unit-to-pixel conversion.
        s_ = layout_.Notenlinienabstand > 0 ? layout_.Notenlinienabstand
                                            : TNotenlayoutWerte::NotenlinienabstandStattNull;
    }

    int Laufe(int a, T_PS* erster, int basis, int startseite);

  private:
    void BereiteVor(int a, T_PS* erster, int seite);
    int Seitenhoehe(int seite, int systemhoehe) const;
    // Converts units to pixels. For example, a height of 100 units with s_ = 7 gives 140 pixels.
    int Hoehe(int a) const { return t_.GetSystem(a).Hoehe * s_ / 5; }
    TNotenSystem& System(const T_PS* takt);

    TKomposition& k_;
    TSystemtabelle& t_;
    const TNotenlayout& layout_;
    TLayoutsicht sicht_;
    const TLayoutAnlass& anlass_;
    int s_ = 7;
    // The definition found last and the bar it was found for: the next
    // search walks back only to that bar.
    const TTaktInfo* bekannterTakt_ = nullptr;
    TNotenSystem* bekanntesSystem_ = nullptr;
};

TNotenSystem& TSystemschleife::System(const T_PS* takt) {
    if (sicht_.Einzelstimme || !takt || !takt->TaktInfo) return Systemdefinition(k_, sicht_, takt);
    // Walks back to the nearest bar carrying its own definition. It stops early at the bar of the
    // previous lookup and reuses that result. It clears the cache when it reaches the start of the
    // chain without finding a definition, which makes the lookup fall back to Systemdefinition
    // with nullptr.
    for (const TTaktInfo* t = takt->TaktInfo.get(); t; t = t->VorigerTakt) {
        if (t->System) {
            bekanntesSystem_ = t->System.get();
            break;
        }
        if (t == bekannterTakt_ && bekanntesSystem_) break;
        if (!t->VorigerTakt) bekanntesSystem_ = nullptr;
    }
    bekannterTakt_ = takt->TaktInfo.get();
    return bekanntesSystem_ ? *bekanntesSystem_ : Systemdefinition(k_, sicht_, nullptr);
}

void TSystemschleife::BereiteVor(int a, T_PS* erster, int seite) {
    Systemzeile& z = t_.System(a);
    z.ErstePosition = erster;
    z.Seite = seite;
    // With no first slice, the record only marks where the systems end.
    if (!erster) return;
    TNotenSystem& system = System(erster);
    system.SetAktSysnr(a);
    z.Zusatzplatz = system.GetZusatzplatzvonSystem(a);
    // the labels before the staves stand inside the page, so the system
    // moves right by their width
    z.EinschubLinks = system.GetEinschubLinksvonSystem(a) + Namenseinzug(k_, system, a == 1);
    z.Wunschtaktzahl =
        sicht_.Druckansicht() ? static_cast<int16_t>(system.GetTaktzahlvonSystem(a)) : 0;
    z.Hoehe = system.GetSystembreite();
    z.Mindestabstand = system.GetMindestAbstandZumUnteren();
    z.Zeilen = system.GetAnzZeilenVisible();
}

// In the working view of the full score a page always holds one system.
int TSystemschleife::Seitenhoehe(int seite, int systemhoehe) const {
    const int hoehe = layout_.GetSeitenhoehe();
    if (!sicht_.Arbeitsansicht || sicht_.Einzelstimme) return hoehe;
    const int oben = layout_.GetOberrand(seite);
    if (hoehe >= systemhoehe + oben) return hoehe;
    // The page grows to hold an oversized system. For example, with height 1000, system height
    // 1100, top and bottom margins of 50 and s_ = 7, the result is 1100 + 50 + 50 + 28 = 1228.
    return systemhoehe + oben + layout_.GetUnterrand(seite) + 4 * s_;
}

int TSystemschleife::Laufe(int a, T_PS* erster, int basis, int p) {
    const THaltehinweise halte = Haltehinweise(k_, sicht_, anlass_);
    // An upbeat that does not count as a bar makes the numbering base 0, and only for a run
    // starting at system 1.
    if (basis == 1 && a == 1 && !sicht_.AuftaktIstErsterTakt && BeginntMitAuftakt(erster))
        basis = 0;
    if (a == 1) k_.GetAktLayout().LetztesSystemSeite1 = TNotenlayoutWerte::KeinLetztesSystemSeite1;
    t_.SetSeitenanfang(p, erster);
    BereiteVor(a, erster, p);
    Systemzeile& start = t_.System(a);
    start.YPos = layout_.GetOberrand(p);
    start.Nummernbasis = basis;
    if (a == 1) start.Zaehlerstand = 0;
    int cursorseite = 1;
    T_PS* platz = erster;
    for (;;) {
        Systemzeile& z = t_.System(a);
        TSystemfuellung f;
        f.Breite = layout_.GetSeitenbreite() - layout_.GetLinkerRand(p) - layout_.GetRechterRand(p);
        f.HalteA = halte.A;
        f.HalteB = halte.B;
        f.Systemnummer = a;
        f.Notenlinienabstand = s_;
        // the staves end at the right margin however far the inset moved
        // their start
        z.Breite = std::max(0, f.Breite - z.EinschubLinks * s_ / 5);
        bool cursorsystem = false;
        // SystemFuellen moves `platz` to the first slice of the next system and reports whether
        // the piece ended.
        const bool ende = SystemFuellen(k_, z, f, cursorsystem, platz);
        if (cursorsystem) cursorseite = p;
        // This is done before the end check, so the entry behind the last system also gets its
        // first slice and its page.
        BereiteVor(a + 1, platz, p);
        Systemzeile& naechste = t_.System(a + 1);
        // For example, Mindestabstand 10, Hoehe 100 and Zusatzplatz 5 at s_ = 7 place the next top
        // 14 + 140 + 7 = 161 pixels below.
        naechste.YPos = z.YPos + z.Mindestabstand * s_ / 5 + Hoehe(a) + z.Zusatzplatz * s_ / 5;
        naechste.Nummernbasis = z.Nummernbasis;
        naechste.Zaehlerstand = z.ZaehlerstandEnde + 1;
        if (ende) break;
        const int hoeheNaechste = Hoehe(a + 1);
        // A new page starts when the next system's bottom would pass the bottom margin. On page 1,
        // the last system there is recorded first.
        if (Seitenhoehe(p, hoeheNaechste) - layout_.GetUnterrand(p) <
            hoeheNaechste + naechste.YPos) {
            if (p == 1) k_.GetAktLayout().LetztesSystemSeite1 = a;
            ++p;
            naechste.YPos = layout_.GetOberrand(p);
            naechste.Seite = p;
            t_.SetSeitenanfang(p, platz);
        }
        ++a;
    }
    if (t_.GetSystem(a).Seite != p) --p; // the last page change found no system left
    const int vorher = t_.Systemzahl;
    t_.Systemzahl = a;
    // Page -1 marks the entry behind the last system.
    t_.System(a + 1).Seite = -1;
    t_.Seitenzahl = p;
    t_.SystemzahlGeaendert = vorher != a;
    return cursorseite;
}
} // namespace

int BerechneSysteme(TKomposition& komposition, TSystemtabelle& tabelle, int erstesSystem,
                    T_PS* erster, int basis, int startseite, const TLayoutAnlass& anlass) {
    // During a drag the previous cursor page is kept and the table is not touched.
    if (anlass.Mausziehen) return tabelle.Cursorseite;
    erstesSystem = std::max(erstesSystem, 1);
    startseite = std::max(startseite, 1);
    // the system ends keep room for the courtesy key of the next system
    BerechneTonartbreiten(komposition);
    T_PS* anfang = GetTaktanfang(erster);
    if (!anfang) {
        // Without a bar start, the table keeps only the systems before `erstesSystem`. It takes
        // its page count from the last of them, or 0 when none remain.
        tabelle.Systemzahl = erstesSystem - 1;
        tabelle.Seitenzahl = erstesSystem > 1 ? tabelle.GetSystem(erstesSystem - 1).Seite : 0;
        return 1;
    }
    const int seite = TSystemschleife(komposition, tabelle, anlass)
                          .Laufe(erstesSystem, anfang, basis, startseite);
    if (!komposition.GetAktLayout().Arbeitsansicht)
        VerteileVertikal(komposition, tabelle, startseite);
    UebertrageZeilen(komposition, tabelle);
    // Balancing may have moved the cursor's system to another page.
    const int cursorsystem = tabelle.GetSystemVon(komposition.GetCursorPlatz());
    // Falls back to the loop's cursor page when the cursor lies in no system.
    tabelle.Cursorseite = cursorsystem > 0 ? tabelle.GetSystem(cursorsystem).Seite : seite;
    return tabelle.Cursorseite;
}
