// The title texts of the form overview are written back as one undoable edit.
#include <gtest/gtest.h>

#include "FensterHilfen.h"
#include "app/fenster/Titeltexte.h"

using namespace fenstertest;

namespace {
using Titeltexte = TMitOrdner;

TEST_F(Titeltexte, ChangedTextsAreOneUndoableEditAndUnchangedOnesNoEdit) {
    TFenster f;
    f.Optionen.AutomatischeSicherung = true;
    f.Optionen.Sicherungsverzeichnis = ordner;
    const TTiteltexte vorher = LiesTiteltexte(f.K());
    EXPECT_FALSE(SetzeTiteltexte(f.Fenster, vorher));
    EXPECT_FALSE(f.Fenster.IstFormZuSpeichern());

    TTiteltexte neu = vorher;
    neu.Titel = {"Choral", "in G"};
    neu.Fusszeile = {"© 2026"};
    neu.Anmerkung.clear();
    ASSERT_TRUE(SetzeTiteltexte(f.Fenster, neu));
    EXPECT_EQ(LiesTiteltexte(f.K()), neu);
    EXPECT_TRUE(f.Fenster.IstFormZuSpeichern());

    TFenster gelesen(
        LadeKomposition(ordner / "UD1.vb").Komposition); // the snapshot before the edit
    EXPECT_EQ(LiesTiteltexte(gelesen.K()), vorher);
    f.Tippe("Ctrl+Z");
    EXPECT_EQ(LiesTiteltexte(f.K()), vorher);
}
} // namespace
