// A page drawn from a score whose notes carry grace notes, ornaments, slurs
// and lyrics: each is drawn by its notes and can be clicked.
#include <gtest/gtest.h>

#include "Viertelseite.h"

#include <algorithm>
#include <memory>

#include "engraving/AufzeichnungsCanvas.h"
#include "engraving/NotenSeite.h"
#include "engraving/Notensatz.h"
#include "engraving/Systemtabelle.h"
#include "engraving/UrsprungsSymbole.h"
#include "model/NavigationTestHilfen.h"
#include "model/NeueKomposition.h"
#include "model/Note.h"
#include "model/SymbolArten.h"
#include "model/SymbolEinfuegen.h"

namespace {
using Art = TCanvasAufruf::Art;

class SeitenSymboleTest : public TViertelseite {
  protected:
    void SetUp() override { Baue(2, {72, 74, 76, 78}); }
    // Searches every symbol hit on the page for the one whose Symbol pointer is the given list
    // entry and returns the first match. It returns nullopt when nothing drawn registered that
    // entry, which the tests turn into a failed ASSERT before reading the box.
    std::optional<TSymbolTreffer> TrefferVon(const TSymbolListe* symbol) const {
        for (const TSymbolTreffer& t : seite.GetSymbolTreffer().Alle())
            if (t.Symbol == symbol) return t;
        return std::nullopt;
    }
};

TEST_F(SeitenSymboleTest, AGraceNoteOfTheScoreIsDrawnBeforeItsNoteAndFoundByAClick) {
    TNoteR r;
    r.SetTonhoehe(77);
    r.SetNotenwert(Ticks::Achtel);
    // The grace note goes onto note 1 of slice 1. The assertions below expect it to be drawn
    // between head 0 and head 1, in front of the note that owns it.
    slices[1]->GetNote(1)->AppendVerzierung(r);
    Zeichne();
    const TNotenTreffer haupt = Kopf(1);
    const auto& alle = seite.GetNotenTreffer().Alle();
    // Picks the first note hit whose Verzierung is 1, the grace note appended above. The main head
    // is read separately through Kopf(1).
    const auto vorschlag = std::find_if(alle.begin(), alle.end(),
                                        [](const TNotenTreffer& t) { return t.Verzierung == 1; });
    ASSERT_NE(vorschlag, alle.end());
    EXPECT_EQ(vorschlag->Slice, slices[1]);
    EXPECT_LT(vorschlag->Rechts, haupt.Links);
    EXPECT_GT(vorschlag->Links, Kopf(0).Rechts) << "in the room between the notes";
    // Page y grows downwards, so a smaller Oben than the main head's means the grace note's top
    // stands higher.
    EXPECT_LT(vorschlag->Oben, haupt.Oben) << "a step higher";
    // Clicking the centre of the grace note's box must find that hit again, not the main head next
    // to it.
    const auto gefunden = seite.GetNotenTreffer().Finde((vorschlag->Links + vorschlag->Rechts) / 2,
                                                        (vorschlag->Oben + vorschlag->Unten) / 2);
    ASSERT_TRUE(gefunden);
    EXPECT_EQ(gefunden->Verzierung, 1);
}

TEST_F(SeitenSymboleTest, OrnamentsStandOverTheirNoteAndTheUsersDisplacementMovesThem) {
    TSymbolListe* triller = SymbolAnhaengen(slices[2], Symbolart::Triller, 1, 0);
    Zeichne();
    auto treffer = TrefferVon(triller);
    ASSERT_TRUE(treffer);
    const TNotenTreffer kopf = Kopf(2);
    // The trill's bottom edge must lie above the head's top, while the two horizontal checks below
    // make the boxes overlap in x.
    EXPECT_LT(treffer->Box.Unten, kopf.Oben);
    EXPECT_LT(treffer->Box.Links, kopf.Rechts);
    EXPECT_GT(treffer->Box.Rechts, kopf.Links);
    const auto gefunden =
        seite.GetSymbolTreffer().Finde((treffer->Box.Links + treffer->Box.Rechts) / 2,
                                       (treffer->Box.Oben + treffer->Box.Unten) / 2);
    ASSERT_TRUE(gefunden);
    EXPECT_EQ(gefunden->Symbol, triller);
    EXPECT_EQ(gefunden->Stimme, 1);

    // The first box is kept by value, because treffer is reassigned after redrawing.
    const TSymbolBox vorher = treffer->Box;
    triller->ManuellX = 10;
    triller->ManuellY = -20;
    // Clearing the canvas drops the recorded calls of the first drawing before the page is drawn
    // again.
    canvas.Leeren();
    Zeichne();
    treffer = TrefferVon(triller);
    ASSERT_TRUE(treffer);
    // The manual offsets reach the hit box one to one: ManuellX 10 moves Links by exactly 10 and
    // ManuellY -20 moves Oben by exactly -20.
    EXPECT_EQ(treffer->Box.Links - vorher.Links, 10);
    EXPECT_EQ(treffer->Box.Oben - vorher.Oben, -20);
}

TEST_F(SeitenSymboleTest, SignsOnOneNoteStackUpwardsInTheirListsOrder) {
    TSymbolListe* triller = SymbolAnhaengen(slices[3], Symbolart::Triller, 1, 0);
    // The trill is appended before the fermata on the same note, and the check below expects the
    // later entry to sit above the earlier one.
    TSymbolListe* fermate = SymbolAnhaengen(slices[3], Symbolart::Fermate, 1, 0);
    Zeichne();
    const auto unten = TrefferVon(triller), oben = TrefferVon(fermate);
    ASSERT_TRUE(unten && oben);
    // LE lets the fermata's bottom touch the trill's top without overlapping it.
    EXPECT_LE(oben->Box.Unten, unten->Box.Oben) << "the fermata clears the trill";
    EXPECT_LT(unten->Box.Unten, Kopf(3).Oben);
}

TEST_F(SeitenSymboleTest, ALongTrillOnOneNoteRunsUpToTheNextNote) {
    TSymbolListe* triller = SymbolAnhaengen(slices[1], Symbolart::LangerTriller, 1, 0);
    triller->Laenge = Ticks::Viertel;
    Zeichne();
    const auto treffer = TrefferVon(triller);
    ASSERT_TRUE(treffer);
    // One head's height serves as the unit of length for the upper bound below.
    const int kopf = Kopf(1).Unten - Kopf(1).Oben; // about a space
    // The long trill may end at head 2's left edge at most. It must also reach to within three
    // head heights of it, so a trill drawn only over its own note fails.
    EXPECT_LE(treffer->Box.Rechts, Kopf(2).Links);
    EXPECT_GE(treffer->Box.Rechts, Kopf(2).Links - 3 * kopf);
    EXPECT_LT(treffer->Box.Unten, Kopf(1).Oben);
}

TEST_F(SeitenSymboleTest, ASlurJoinsItsFirstAndLastNoteOverTheHeads) {
    TSymbolListe* bogen = SymbolAnhaengen(slices[0], Symbolart::Bogen, 1, 0);
    bogen->Laenge = 3 * Ticks::Viertel;
    Zeichne();
    const auto treffer = TrefferVon(bogen);
    ASSERT_TRUE(treffer);
    // the notes from c'' up have their stems down, so the slur goes over the heads
    EXPECT_NEAR(treffer->Box.Links, (Kopf(0).Links + Kopf(0).Rechts) / 2, 1);
    EXPECT_NEAR(treffer->Box.Rechts, (Kopf(2).Links + Kopf(2).Rechts) / 2, 1);
    EXPECT_LT(treffer->Box.Unten, Kopf(0).Oben);
    // The slur's lower edge is above head 0, yet no more than two head heights above head 2's top.
    EXPECT_GT(treffer->Box.Unten, Kopf(2).Oben - 2 * (Kopf(0).Unten - Kopf(0).Oben))
        << "close to the heads it joins";
}

TEST_F(SeitenSymboleTest, LyricsStandUnderTheStaffOneVerseBelowTheOther) {
    // Both syllables hang on slice 0 with kinds 1 and 2. The checks below expect kind 2 to be
    // drawn on a lower line than kind 1.
    const std::vector<std::pair<uint8_t, std::string>> silben = {{1, "Lo-"}, {2, "Ruht"}};
    std::vector<TSymbolListe*> symbole;
    for (const auto& [art, text] : silben) {
        TSymbolListe* s = SymbolAnhaengen(slices[0], art, 1, 0);
        s->Daten = std::make_unique<TSymboldata>(text);
        symbole.push_back(s);
    }
    // A syllable of kind 1 on the next slice belongs to the same verse as "Lo-".
    TSymbolListe* zweite = SymbolAnhaengen(slices[1], 1, 1, 0);
    zweite->Daten = std::make_unique<TSymboldata>("be");
    Zeichne();
    // Keyed by text, so a string drawn twice keeps only its last call. The map also shows that
    // "Lo-" is drawn as "Lo".
    std::map<std::string, TCanvasAufruf> texte;
    for (const auto& t : canvas.Aufrufe(Art::Text))
        texte[t.text] = t;
    ASSERT_TRUE(texte.count("Lo") && texte.count("Ruht") && texte.count("be"));
    // unten becomes the lowest bottom edge of any note hit, and every lyric line must lie below
    // it.
    int unten = 0;
    for (const TNotenTreffer& t : seite.GetNotenTreffer().Alle())
        unten = std::max(unten, t.Unten);
    EXPECT_GT(texte["Lo"].y, unten);
    EXPECT_EQ(texte["be"].y, texte["Lo"].y) << "one verse, one line";
    EXPECT_GT(texte["Ruht"].y, texte["Lo"].y) << "the second verse below the first";
    EXPECT_LT(texte["Lo"].x, texte["be"].x);
    for (const TSymbolListe* s : symbole)
        EXPECT_TRUE(TrefferVon(s)) << "every syllable can be clicked";
}
} // namespace
