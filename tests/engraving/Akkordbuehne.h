#pragma once
// A fixture for drawing chords on the recording canvas: the glyph table with
// the music font, a glyph painter at staff space S, the chord painter with
// its hit list, and a staff whose top line lies at y 100.
#include <gtest/gtest.h>

#include <vector>

#include "Linienzug.h"
#include "engraving/Akkordzeichner.h"
#include "engraving/MGrafik.h"
#include "engraving/NotenTreffer.h"
#include "engraving/UrsprungsSymbole.h"

class TAkkordbuehne : public ::testing::Test {
  public:
    static constexpr int S = 10; // pen width 2, a small pen 1

  protected:
    void SetUp() override {
        tabelle.WaehleStartschrift(true);
        maler.SetCanvas(&canvas);
        maler.initGroesseUndText(S, "Arial", 1, "Arial");
    }
    // A chord of heads at these staff positions, each its own chord tone.
    static TSatzAkkord Akkord(std::vector<int> positionen, int32_t wert, int x = 100) {
        TSatzAkkord a;
        a.X = x;
        a.Notenwert = wert;
        for (const int p : positionen)
            a.Koepfe.push_back({p, 0, static_cast<int>(a.Koepfe.size()), false});
        return a;
    }
    // The vertical strokes of this pen width drawn so far.
    std::vector<Strecke> Staebe(int breite) const {
        std::vector<Strecke> auswahl;
        for (const auto& st : Strecken(canvas))
            if (st.Senkrecht() && st.breite == breite && st.Laenge() > 0) auswahl.push_back(st);
        return auswahl;
    }

    TUrsprungsSymbole tabelle;
    TAufzeichnungsCanvas canvas;
    TMGrafik maler{tabelle, nullptr};
    TNotenTrefferliste treffer;
    TAkkordzeichner zeichner{maler, tabelle, &treffer};
    TZeilenlage lage{100, S};
};
