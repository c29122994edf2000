/*
 * Places systems down each page and passes the result on to the slices. VerteileVertikal must run
 * first. With automatic page layout it lets the page breaker rebalance the pages from
 * `startseite`, then sets every system's YPos: a page's first system sits at the top margin, and
 * later ones follow the system above plus a per-page gap from Abstand. UebertrageZeilen runs
 * afterwards and copies each system's YPos and number into its slices. It also counts bars to give
 * every system its first bar and x origin.
 */
#include "engraving/VertikaleVerteilung.h"

#include <algorithm>

#include "engraving/Layoutsicht.h"
#include "engraving/Systemtabelle.h"
#include "model/Komposition.h"
#include "model/NotenSystem.h"

// Answers a reference into the composition when one exists, otherwise a function-local static
// default definition, so every fallback caller gets the very same object.
TNotenSystem& Systemdefinition(TKomposition& komposition, const TLayoutsicht& sicht,
                               const T_PS* takt) {
    static TNotenSystem leer;
    // In the single-voice view the part's own layout wins only if it has a system; otherwise the
    // bar's definition is used.
    if (sicht.Einzelstimme) {
        TNotenSystem* eigenes = komposition.GetEinzelstimmenLayout(sicht.Stimme).System.get();
        if (eigenes) return *eigenes;
    }
    TNotenSystem* system = (takt && takt->TaktInfo) ? takt->TaktInfo->Get_AktSystem() : nullptr;
    return system ? *system : leer;
}

namespace {
// The gap between the systems of page `seite`, which holds `n` systems.
int Abstand(const TNotenlayout& layout, const TSystemtabelle& tabelle, int seite, int erstes,
            int n) {
    // System heights are kept in fifths of a space, so Hoehe * s / 5 turns them into pixels.
    const int s = layout.Notenlinienabstand;
    const int oben = layout.GetOberrand(seite);
    // With fewer than two systems there is no gap to share, and the top margin is answered in its
    // place.
    if (n < 2) return oben;
    // Every system on the page is taken to be as tall as the page's first one.
    const int hoehe = tabelle.GetSystem(erstes).Hoehe * s / 5;
    // The free height is divided by n. For example, a page of 1000 px with margins of 100 and 100
    // and three 200 px systems leaves 200 px, so g = 66.
    int g = (layout.GetSeitenhoehe() - oben - layout.GetUnterrand(seite) - n * hoehe) / n;
    const bool hochformat = layout.GetSeitenbreite() < layout.GetSeitenhoehe();
    // A sparse last page in portrait is not stretched to the bottom. One-line systems get g/2 for
    // two systems and 2g/3 for three or four (66 becomes 44). Two-line systems get g/2 for two or
    // three.
    if (seite == tabelle.GetAnzSeiten() && hochformat) {
        const int zeilen = tabelle.GetSystem(erstes).Zeilen;
        if (zeilen == 1 && n < 5) g = n < 3 ? g / 2 : 2 * g / 3;
        if (zeilen == 2 && n < 4) g = g / 2;
    }
    return g;
}
} // namespace

void VerteileVertikal(TKomposition& k, TSystemtabelle& tabelle, int startseite) {
    const TNotenlayout& layout = k.GetAktLayout();
    // Page breaking must come before the loop, because the loop reads each system's Seite.
    if (layout.Seitenautomatik) tabelle.Seitenumbruch.MacheSeitenumbruch(tabelle, startseite);
    const int s = layout.Notenlinienabstand;
    int g = 0, n = 1;
    for (int i = 1; i <= tabelle.GetAnzSysteme(); ++i) {
        Systemzeile& z = tabelle.System(i);
        const bool seitenanfang = i == 1 || tabelle.GetSystem(i - 1).Seite != z.Seite;
        if (seitenanfang) {
            // The page breaker's count is used under automatic layout; otherwise n counts from
            // this system through the page's last system.
            n = tabelle.Seitenumbruch.GetAnzSystemeAufSeite(z.Seite);
            if (!layout.Seitenautomatik) n = tabelle.GetLetztesSystem(z.Seite) - i + 1;
            g = Abstand(layout, tabelle, z.Seite, i, n);
            z.YPos = layout.GetOberrand(z.Seite);
        } else if (layout.Seitenautomatik) {
            const Systemzeile& vorher = tabelle.GetSystem(i - 1);
            // The next top is the previous top, plus its height in pixels, plus the gap, plus 3s/n
            // − 1. For example, with s=10, a previous top of 100 and a height of 40 fifths (80
            // px), g=66 and n=3 give 100+80+66+10−1 = 255. The max only keeps the division from
            // being by zero.
            z.YPos = vorher.YPos + vorher.Hoehe * s / 5 + g + 3 * s / std::max(n, 1) - 1;
        }
    }
}

void UebertrageZeilen(TKomposition& k, TSystemtabelle& tabelle) {
    const TNotenlayout& layout = k.GetAktLayout();
    // A staff space of zero counts as one.
    const int s = std::max<int>(layout.Notenlinienabstand, 1);
    int takt = 0;
    for (int i = 1; i <= tabelle.GetAnzSysteme(); ++i) {
        Systemzeile& z = tabelle.System(i);
        z.XUrsprung = layout.GetLinkerRand(z.Seite) + z.EinschubLinks * s / 5;
        // Bars are counted across all systems, so ErsterTakt is one past the bars met in earlier
        // systems, starting at 1.
        z.ErsterTakt = takt + 1;
        const T_PS* ende = tabelle.GetSystem(i + 1).ErstePosition;
        // Walks from this system's first slice up to the next system's first slice; when that end
        // is null the walk runs until Nachfolger answers null.
        for (T_PS* p = z.ErstePosition; p && p != ende; p = p->Nachfolger()) {
            // Each slice with bar info opens a bar.
            if (p->TaktInfo) ++takt;
            p->LayoutY = z.YPos;
            p->LayoutZeile = i;
        }
    }
}
