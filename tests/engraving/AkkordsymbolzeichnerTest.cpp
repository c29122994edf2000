// Chord symbols on a drawn page: the chord the user defined at a slice is
// written over (or under) the staff at the slice, its raised parts smaller
// and higher, and its box is recorded.
#include <gtest/gtest.h>

#include "Viertelseite.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engraving/AufzeichnungsCanvas.h"
#include "engraving/NotenSeite.h"
#include "engraving/Notensatz.h"
#include "engraving/Systemtabelle.h"
#include "engraving/UrsprungsSymbole.h"
#include "model/Harmonie.h"
#include "model/NavigationTestHilfen.h"
#include "model/NeueKomposition.h"

namespace {
using Art = TCanvasAufruf::Art;

class AkkordsymbolzeichnerTest : public TViertelseite {
  protected:
    // the second note is high so that its chord symbol must clear it
    void SetUp() override { Baue(1, {60, 93, 64, 65}); }
    void Definiere(int i, int grundton, uint16_t muster) {
        slices[i]->Harmonie = std::make_unique<THarmonie>();
        slices[i]->Harmonie->DefinierterAkkord = std::make_unique<TAkkord>();
        slices[i]->Harmonie->DefinierterAkkord->Grundton = static_cast<uint8_t>(grundton);
        slices[i]->Harmonie->DefinierterAkkord->Muster = muster;
    }
    std::optional<TCanvasAufruf> TextAufruf(const std::string& text) const {
        for (const TCanvasAufruf& a : canvas.Aufrufe(Art::Text))
            if (a.text == text) return a;
        return std::nullopt;
    }
    // The font height in force when the text was written.
    int SchrifthoeheVon(const std::string& text) const {
        int hoehe = 0;
        for (const TCanvasAufruf& a : canvas.Aufrufe()) {
            if (a.art == Art::Schrift) hoehe = a.hoehe;
            if (a.art == Art::Text && a.text == text) return hoehe;
        }
        return 0;
    }
    static constexpr uint16_t DurSeptakkord = (1u << 0) | (1u << 4) | (1u << 7) | (1u << 11);
    static constexpr uint16_t Moll = (1u << 0) | (1u << 3) | (1u << 7);
};

TEST_F(AkkordsymbolzeichnerTest, DefinedChordsStandOverTheStaffAtTheirSlices) {
    Zeichne();
    const size_t ohneAkkorde = canvas.Aufrufe(Art::Text).size();
    canvas.Leeren();
    Definiere(0, 0, DurSeptakkord);
    Definiere(1, 9, Moll);
    Zeichne();
    const auto grundton = TextAufruf("C");
    const auto hochgestellt = TextAufruf("maj7");
    const auto moll = TextAufruf("Am");
    ASSERT_TRUE(grundton && hochgestellt && moll);
    EXPECT_EQ(grundton->x, Kopf(0).Links);
    EXPECT_EQ(moll->x, Kopf(1).Links);
    // on one line, clear of the high note at the second slice
    EXPECT_LT(moll->y + SchrifthoeheVon("Am"), Kopf(1).Oben);
    EXPECT_EQ(grundton->y, moll->y);
    // the raised part follows the root, smaller and higher
    EXPECT_GT(hochgestellt->x, grundton->x);
    EXPECT_LT(hochgestellt->y, grundton->y);
    EXPECT_LT(SchrifthoeheVon("maj7"), SchrifthoeheVon("C"));
    // the slices without a chord get none
    EXPECT_EQ(canvas.Aufrufe(Art::Text).size(), ohneAkkorde + 3);

    const auto& treffer = seite.GetAkkordsymbolTreffer().Alle();
    ASSERT_EQ(treffer.size(), 2u);
    const auto gefunden = seite.GetAkkordsymbolTreffer().Finde(moll->x + 1, moll->y + 1);
    ASSERT_TRUE(gefunden);
    EXPECT_EQ(gefunden->Slice, slices[1]);
}

TEST_F(AkkordsymbolzeichnerTest, UnderTheStaffWhenTheLayoutAsksForIt) {
    komposition->GetAktLayout().AkkordeOben = false;
    Definiere(1, 4, Moll);
    Zeichne();
    const auto text = TextAufruf("Em");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->x, Kopf(1).Links);
    // under the staff (the E on its bottom line), not just under its own high note
    EXPECT_GT(text->y, Kopf(2).Unten);
}

TEST_F(AkkordsymbolzeichnerTest, AnEmptyDefinedChordDrawsNothing) {
    Zeichne();
    const auto ohneAkkorde = canvas.Aufrufe(Art::Text);
    canvas.Leeren();
    Definiere(0, 0, 0);
    Zeichne();
    EXPECT_EQ(canvas.Aufrufe(Art::Text).size(), ohneAkkorde.size());
    EXPECT_TRUE(seite.GetAkkordsymbolTreffer().Alle().empty());
}
} // namespace
