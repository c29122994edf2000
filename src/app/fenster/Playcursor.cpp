/*
 * Cursorlage finds the slice's system in the window's system table, refuses systems on other pages
 * and scales the slice's layout x by the staff space. SetzeAktPlayCursor always removes the old
 * play cursor first and draws a new one only when that position exists.
 */
#include "app/fenster/Playcursor.h"

#include "app/fenster/Notenfenster.h"
#include "engraving/Nbox.h"
#include "engraving/Systemtabelle.h"
#include "model/Komposition.h"
#include "model/Slice.h"

namespace {
constexpr int LinienImSystem = 4; // staff spaces from the top to the bottom line
constexpr int LayoutEinheitenJeLinie = 5;
} // namespace

std::optional<TCursorlage> Cursorlage(const TNotenfenster& f, const T_PS* s) {
    TKomposition* k = f.GetKomposition();
    if (!k || !s) return std::nullopt;
    const TSystemtabelle& tabelle = f.GetSystemtabelle();
    const int system = tabelle.GetSystemVon(s);
    // A system number of zero or less counts as no system, so the slice is taken as not shown.
    if (system <= 0 || tabelle.GetSystem(system).Seite != f.GetSeite()) return std::nullopt;
    const int abstand = k->GetAktLayout().Notenlinienabstand;
    // XPos counts fifths of a staff space: with Notenlinienabstand 10 and XPos 25 the x is
    // XUrsprung + 50.
    const int x = tabelle.GetSystem(system).XUrsprung + s->XPos * abstand / LayoutEinheitenJeLinie;
    // The bottom is four staff spaces below LayoutY, e.g. 40 pixels lower at a spacing of 10.
    return TCursorlage{x, s->LayoutY, s->LayoutY + LinienImSystem * abstand};
}

void SetzeAktPlayCursor(const TNotenfenster& f, TNbox& box, const T_PS* s) {
    box.EntfernePlayCursor();
    if (const auto lage = Cursorlage(f, s)) box.ZeichnePlayCursor(lage->X, lage->Oben, lage->Unten);
}
