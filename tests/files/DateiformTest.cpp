// Byte-exact cases of the score file form, made by hand.
#include <gtest/gtest.h>

#include "files/Datensaetze.h"
#include "Hilfen.h"
#include "model/NotenSystem.h"

namespace {
std::string B(std::initializer_list<int> b) {
    std::string s;
    for (int x : b) s += static_cast<char>(x);
    return s;
}

// The slice section of a file: from "SP" to the closing ")>".
std::string Slices(const std::string& datei) {
    const auto anfang = datei.rfind("SP");
    return datei.substr(anfang, datei.size() - anfang);
}
} // namespace

TEST(Dateiform, HeadingOfScoresAndTemplates) {
    auto k = Neu(1, 1);
    EXPECT_EQ(Bytes(*k).substr(0, 7), B({'B', 'r', 'i', 's', '9', 0, 8}));
    k->Kopfkennung[0] = 0; // a composition from elsewhere
    EXPECT_EQ(Bytes(*k).substr(0, 7), "Bris9ro");
    EXPECT_EQ(Lies(Bytes(*k))->Kopfkennung[0], 0);
    EXPECT_EQ(Bytes(*k, true).substr(0, 7), "Vorlage");
}

TEST(Dateiform, EmptyTemplateHoldsLayoutsVoicesProgramsAndTheSystem) {
    TKomposition leer;
    const std::string d = Bytes(leer, true);
    // L layout E layout C 0 B ) D 16 F 16 N system >
    size_t pos = 7;
    ASSERT_EQ(d[pos], 'L');
    pos = d.find(">E", pos) + 1;
    pos = d.find(">C", pos) + 1;
    EXPECT_EQ(d.substr(pos, 5), B({'C', 0, 'B', ')', 'D'}));
    pos += 4 + 17;
    EXPECT_EQ(d[pos], 'F');
    pos += 17;
    EXPECT_EQ(d[pos], 'N');
    EXPECT_EQ(d.back(), '>');
    EXPECT_EQ(d.find('S', pos + 1) == std::string::npos || d.find("SP") == std::string::npos, true);
    // A template reads like a score file: a first bar gets the template system.
    auto gelesen = Lies(d);
    ASSERT_TRUE(gelesen->Vorlagensystem);
    EXPECT_NE(gelesen->GetErsterPlatz()->TaktInfo->System.get(), gelesen->Vorlagensystem.get());
    EXPECT_TRUE(gelesen->GetErsterPlatz()->TaktInfo->System);
}

TEST(Dateiform, EqualDurationsAndEqualBarsAreWrittenOnce) {
    // Three 4/4 bars of eight eighth slices; the first carries part and system.
    auto k = Neu(1, 3);
    const std::string s = Slices(Bytes(*k));
    // First slice: s and r, then the bar in full.
    EXPECT_EQ(s.substr(0, 4), "SPs" + B({0}));
    EXPECT_EQ(std::count(s.begin(), s.end(), 's') >= 1, true);
    EXPECT_NE(s.find("PL>"), std::string::npos) << "the third bar is a copy of the second";
    EXPECT_EQ(std::count(s.begin(), s.end(), 'P'), 24);
    EXPECT_NE(s.find("P>P>"), std::string::npos) << "plain slices carry no duration";
    // It reads back with the first bar's metre.
    auto gelesen = Lies(Bytes(*k));
    const T_PS* takt2 = gelesen->GetErsterPlatz();
    for (int i = 0; i < 16; ++i) takt2 = takt2->Nachfolger();
    ASSERT_TRUE(takt2->IstTaktanfang());
    EXPECT_EQ(takt2->TaktInfo->GetTaktart().Zaehler, 4);
    EXPECT_EQ(takt2->Dauer, Ticks::Achtel);
}

TEST(Dateiform, FiveBeatGroupsAndTheLongNoteValue) {
    auto k = Neu(1, 1);
    T_PS* erster = k->GetErsterPlatz();
    Taktart& art = erster->TaktInfo->GetTaktart();
    art.Gruppe = {0, 1, 2, 1, 2, 2};
    SetzeNote(erster, 1, 60, 40320)->Fragmentwert = erster->Dauer;
    const std::string d = Bytes(*k);
    EXPECT_NE(d.find(B({'1', 1, '2', 2, '3', 1, '4', 2, '5', 2})), std::string::npos);
    // −7 in the fixed field, then n with the four bytes of the value.
    EXPECT_NE(d.find(B({128, 7})), std::string::npos);
    EXPECT_NE(d.find(B({'n', 0, 0, 0x9D, 0x80})), std::string::npos);
}

TEST(Dateiform, EmptyVoiceSlotBetweenUsedOnes) {
    auto k = Neu(3, 1);
    k->SetzeStimmInfo(2, nullptr);
    const std::string d = Bytes(*k);
    EXPECT_NE(d.find("IN>I"), std::string::npos);
    auto gelesen = Lies(d);
    EXPECT_TRUE(gelesen->StimmeExistiert(1));
    EXPECT_FALSE(gelesen->StimmeExistiert(2));
    EXPECT_TRUE(gelesen->StimmeExistiert(3));
}

TEST(Dateiform, OtherVersionsStoredDurationsAtHalfResolution) {
    auto k = Neu(1, 1);
    T_PS* erster = k->GetErsterPlatz();
    for (T_PS* s = erster; s; s = s->Nachfolger()) s->Dauer = Ticks::Sechzehntel;
    erster->TaktInfo->Teil->TempoBezug = 1680;
    SetzeNote(erster, 1, 60, 840);
    std::string d = Bytes(*k);
    auto neu9 = Lies(d);
    EXPECT_EQ(neu9->GetErsterPlatz()->Dauer, 840);
    d[4] = '8';
    auto alt8 = Lies(d);
    const T_PS* s = alt8->GetErsterPlatz();
    EXPECT_EQ(s->Dauer, 1680);
    EXPECT_EQ(s->Nachfolger()->Dauer, 1680);
    EXPECT_EQ(s->GetNote(1)->Notenwert, 1680);
    EXPECT_EQ(s->GetNote(1)->Fragmentwert, 1680);
    EXPECT_EQ(s->TaktInfo->Teil->TempoBezug, 3360);
}

TEST(Dateiform, UnknownTagsAreSkippedOneByteAtATime) {
    auto k = Neu(1, 1);
    k->Seitenwert1 = 3;
    std::string d = Bytes(*k);
    // Bytes no record knows, before the page value item.
    const auto pos = d.find(B({'k', 3, 'i'}));
    ASSERT_NE(pos, std::string::npos);
    d.insert(pos, B({0xC7, 0xC8, 1}));
    EXPECT_EQ(Lies(d)->Seitenwert1, 3);
}
