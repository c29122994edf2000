// The marked symbol of a score window: W steps through the symbols of the
// cursor's position, a marked symbol is moved as an undoable edit, and a
// selection whose symbol is gone marks nothing.
#include <gtest/gtest.h>

#include "FensterHilfen.h"
#include "app/fenster/Symbolauswahl.h"
#include "model/Notenlayout.h"
#include "model/SymbolArten.h"
#include "model/SymbolEinfuegen.h"
#include "model/SymbolPosition.h"

using namespace fenstertest;

namespace {
// Puts three symbols on the first place: a fermata and a text with voice 0, then a trill for voice
// 1. The tests rely on this order.
struct Symbolauswahl : TMitOrdner {
    TFenster f;
    TSymbolListe* fermate = nullptr;
    TSymbolListe* text = nullptr;
    TSymbolListe* eigenes = nullptr; // voice 1's own
    void SetUp() override {
        TMitOrdner::SetUp();
        f.Optionen.AutomatischeSicherung = true;
        f.Optionen.Sicherungsverzeichnis = ordner;
        // Two notes are typed and the cursor goes back to the first, so the first place holds a
        // note and the cursor stands on it.
        f.Tippe("C D Home");
        T_PS* erster = f.K().GetErsterPlatz();
        fermate = SymbolAnhaengen(erster, Symbolart::Fermate, 0, 0);
        text = SymbolAnhaengen(erster, Symbolart::Text, 0, 0);
        eigenes = SymbolAnhaengen(erster, Symbolart::Triller, 1, 0);
        // The save flag is cleared after setup, so later checks of IstFormZuSpeichern see only the
        // test's own steps.
        f.Fenster.SetzeZuSpeichern(false);
    }
};

TEST_F(Symbolauswahl, WStepsThroughTheSymbolsOfThePositionAndRoundAgain) {
    std::vector<TSymbolListe*> markiert;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(f.Tippe("W"));
        markiert.push_back(f.Fenster.GetSymbolauswahl().Symbol);
    }
    // W marks the symbols in the order they were attached and wraps from the last back to the
    // first.
    EXPECT_EQ(markiert, (std::vector<TSymbolListe*>{fermate, text, eigenes, fermate}));
    EXPECT_FALSE(f.Fenster.IstFormZuSpeichern()); // marking is no edit
    f.Tippe("Right");
    // On a place without symbols, W is not counted and leaves nothing marked.
    EXPECT_EQ(f.Tippe("W"), 0); // the second note has none
    EXPECT_FALSE(f.Fenster.GetSymbolauswahl());
}

TEST_F(Symbolauswahl, AMovedSymbolKeepsItsDisplacementUntilUndone) {
    const std::string vorher = f.Bytes();
    const TSymbolauswahl auswahl{text, f.K().GetErsterPlatz(), 0};
    const int32_t x = GetSymbolX(*text, 0);
    // The symbol moves 12 in x and -7 in y. The x shift is read back through GetSymbolX, and the y
    // shift is stored directly in ManuellY.
    ASSERT_TRUE(VerschiebeSymbol(f.Fenster, auswahl, 12, -7));
    EXPECT_EQ(GetSymbolX(*text, 0), x + 12);
    EXPECT_EQ(text->ManuellY, -7);
    EXPECT_TRUE(f.Fenster.IstFormZuSpeichern());
    f.Tippe("Ctrl+Z");
    EXPECT_EQ(f.Bytes(), vorher);
    // After undo the text symbol is looked up again, as the second entry of the first place's list
    // behind the fermata, and not through the old pointer.
    const TSymbolListe* nachUndo = f.K().GetErsterPlatz()->Symbole->GetNaechstes();
    ASSERT_TRUE(nachUndo);
    EXPECT_EQ(nachUndo->ManuellY, 0);
}

TEST_F(Symbolauswahl, MAndNStepAMarkedSymbolAndOtherwiseChangeTheHead) {
    // One staff-line spacing is the size of each step. M M N gives +s, +2s, then +s, so the symbol
    // ends up at x + s.
    const int32_t s = f.K().GetAktLayout().Notenlinienabstand;
    const int32_t x = GetSymbolX(*text, 0);
    f.Fenster.SetSymbolauswahl({text, f.K().GetErsterPlatz(), 0});
    f.Tippe("M M N");
    EXPECT_EQ(GetSymbolX(*text, 0), x + s);
    EXPECT_EQ(f.K().GetErsterPlatz()->GetNote(1)->GetKopfform(), 0); // the head stays

    // With no symbol marked, M acts on the note instead: the head form of voice 1 goes from 0 to 1
    // and the symbol stays where it was.
    f.Fenster.SetSymbolauswahl({});
    f.Tippe("M");
    EXPECT_EQ(f.K().GetErsterPlatz()->GetNote(1)->GetKopfform(), 1);
    EXPECT_EQ(GetSymbolX(*text, 0), x + s);
}

TEST_F(Symbolauswahl, MovingASymbolElsewhereTakesTheCursorThere) {
    // The cursor is first moved to the second place; moving a symbol of the first place then
    // brings the cursor back there.
    f.Tippe("Right");
    ASSERT_TRUE(VerschiebeSymbol(f.Fenster, {fermate, f.K().GetErsterPlatz(), 0}, 3, 0));
    EXPECT_EQ(f.K().GetAktPlatz(), f.K().GetErsterPlatz());
}

TEST_F(Symbolauswahl, ASelectionWhoseSymbolIsGoneMarksNothingAndMovesNothing) {
    f.Fenster.SetSymbolauswahl({fermate, f.K().GetErsterPlatz(), 0});
    EXPECT_TRUE(f.Fenster.GetSymbolauswahl());
    const TSymbolauswahl alt = f.Fenster.GetSymbolauswahl();
    // Replacing the score drops the old symbols. The window then reports no selection, and the
    // stale copy fails Pruefe and moves nothing.
    f.Fenster.SetKomposition(NeuePartitur());
    EXPECT_FALSE(f.Fenster.GetSymbolauswahl());
    EXPECT_FALSE(Pruefe(f.K(), alt));
    EXPECT_FALSE(VerschiebeSymbol(f.Fenster, alt, 5, 5));
    EXPECT_FALSE(f.Fenster.IstFormZuSpeichern());
}
} // namespace
