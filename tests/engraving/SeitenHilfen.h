#pragma once
// Lays out a composition and draws its first page onto the recording canvas
// with the start font, so that glyphs arrive as character calls.
#include <gtest/gtest.h>

#include "engraving/AufzeichnungsCanvas.h"
#include "engraving/NotenSeite.h"
#include "engraving/Notensatz.h"
#include "engraving/Systemtabelle.h"
#include "engraving/UrsprungsSymbole.h"

struct TSeitenbild {
    TAufzeichnungsCanvas canvas;
    TSystemtabelle systeme;
};

inline void ZeichneErsteSeite(TKomposition& k, TSeitenbild& bild, bool einfarbig = false) {
    BerechneLayout(k, bild.systeme);
    TUrsprungsSymbole tabelle;
    tabelle.WaehleStartschrift(true);
    TNotenSeite seite(tabelle, nullptr);
    seite.SetSystemtabelle(&bild.systeme);
    seite.SetAusgabeart(TNotenSeite::Export);
    seite.SetEinfarbig(einfarbig);
    ASSERT_TRUE(seite.ZeichneSeite(bild.canvas, k, 1, bild.systeme.GetSeitenanfang(1), true));
}
