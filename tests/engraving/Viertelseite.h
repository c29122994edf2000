#pragma once
// A fixture for drawn pages: one voice whose first bar holds four quarter
// notes of the given pitches, drawn as page 1 on the recording canvas, with
// the slices of the four notes and a lookup of their drawn heads.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engraving/AufzeichnungsCanvas.h"
#include "engraving/NotenSeite.h"
#include "engraving/Notensatz.h"
#include "engraving/Systemtabelle.h"
#include "engraving/UrsprungsSymbole.h"
#include "model/NavigationTestHilfen.h"
#include "model/NeueKomposition.h"

class TViertelseite : public ::testing::Test {
  protected:
    void Baue(int takte, const std::array<int, 4>& tonhoehen) {
        tabelle.WaehleStartschrift(true);
        TNeueKompositionsVorgabe vorgabe = StandardVorgabe(1);
        vorgabe.Takte = takte;
        komposition = ErzeugeNeueKomposition(vorgabe);
        T_PS* anfang = komposition->GetErsterPlatz();
        for (int i = 0; i < 4; ++i) {
            navtest::LegeNote(navtest::Bei(anfang, i * Ticks::Viertel), 1,
                              tonhoehen[static_cast<size_t>(i)], Ticks::Viertel);
            slices.push_back(navtest::Bei(anfang, i * Ticks::Viertel));
        }
        seite.SetSystemtabelle(&systeme);
        seite.SetAusgabeart(TNotenSeite::Export);
    }
    void Zeichne() {
        BerechneLayout(*komposition, systeme);
        ASSERT_TRUE(seite.ZeichneSeite(canvas, *komposition, 1, systeme.GetSeitenanfang(1), true));
    }
    // The head of the note at slice i.
    TNotenTreffer Kopf(int i) const {
        for (const TNotenTreffer& t : seite.GetNotenTreffer().Alle())
            if (t.Slice == slices[static_cast<size_t>(i)] && t.Verzierung == 0) return t;
        ADD_FAILURE() << "no head at slice " << i;
        return {};
    }

    TUrsprungsSymbole tabelle;
    std::unique_ptr<TKomposition> komposition;
    std::vector<T_PS*> slices;
    TSystemtabelle systeme;
    TNotenSeite seite{tabelle, nullptr};
    TAufzeichnungsCanvas canvas;
};
