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

// A bar given as the marker L reads back as a copy of the bar read before it:
// the metre with its display, none of that bar's options, density or status.
TEST(Dateiform, ABarMarkerTakesOverTheMetreOfTheBarBefore) {
    std::string d =
        B({'P', 's', 0, 0, 0x06, 0x90, 'r', 0, 0, 0, 0, 'T', 'z', 8, 'n', 6, '1', 3, '2', 3});
    d += B({'a', 1, '!', 'x', 0, '+', 0, 2, 's', 'u'});
    for (int i = 0; i < 5; ++i)
        d += B({'d', 0, 30});
    for (int status : {1, 0xFD, 1, 1, 1})
        d += B({'t', status});
    d += B({'f', '%', '$', 1, '>', '>', 'P', 'L', '>', ')'});
    TPartiturLeser l(AlsBytes(d));
    const auto kopf = LiesSliceKette(l);
    ASSERT_TRUE(kopf && kopf->TaktInfo && kopf->Nachfolger() && kopf->Nachfolger()->TaktInfo);
    const TTaktInfo& erster = *kopf->TaktInfo;
    EXPECT_EQ(erster.GetTaktart().OptionF, 1);
    EXPECT_EQ(erster.Status[1], -3);

    const TTaktInfo& zweiter = *kopf->Nachfolger()->TaktInfo;
    const Taktart& art = zweiter.GetTaktart();
    EXPECT_EQ(art.Zaehler, 6);
    EXPECT_EQ(art.Nenner, 8);
    EXPECT_EQ(art.Gruppe, erster.GetTaktart().Gruppe);
    EXPECT_EQ(art.Anzeige, 1);
    EXPECT_EQ(art.Text[1], "x");
    const TTaktInfo neu;
    EXPECT_EQ(art.OptionF, 0) << "not free-length";
    EXPECT_EQ(art.OptionS, 0);
    EXPECT_EQ(zweiter.Status, neu.Status) << "not part of the multi-bar rest";
    EXPECT_EQ(zweiter.Dichte, neu.Dichte);
    EXPECT_EQ(zweiter.Einzug, 0);
    EXPECT_EQ(zweiter.Taktflag, 0);
    EXPECT_EQ(zweiter.Dichteaktiv, 1);
    EXPECT_EQ(zweiter.Sonderstatus, 0);
    EXPECT_EQ(kopf->Nachfolger()->Dauer, 1680);
}

// The writer uses the marker only where it reads back as the bar: a bar
// equal to the one before it, but with values the marker does not carry,
// is written in full.
TEST(Dateiform, BarsWhoseValuesTheMarkerWouldLoseAreWrittenInFull) {
    struct TFall {
        const char* Name;
        void (*Setze)(TTaktInfo&);
        int (*Wert)(const TTaktInfo&);
    };
    const TFall faelle[] = {
        {"free length", [](TTaktInfo& t) { t.GetTaktart().OptionF = 1; },
         [](const TTaktInfo& t) { return int{t.GetTaktart().OptionF}; }},
        {"option S", [](TTaktInfo& t) { t.GetTaktart().OptionS = 1; },
         [](const TTaktInfo& t) { return int{t.GetTaktart().OptionS}; }},
        {"offset", [](TTaktInfo& t) { t.Einzug = 5; },
         [](const TTaktInfo& t) { return int{t.Einzug}; }},
        {"bar flag", [](TTaktInfo& t) { t.Taktflag = 1; },
         [](const TTaktInfo& t) { return int{t.Taktflag}; }},
        {"density of the bar", [](TTaktInfo& t) { t.Dichte[0] = 40; },
         [](const TTaktInfo& t) { return int{t.Dichte[0]}; }},
        {"density of voice 2", [](TTaktInfo& t) { t.Dichte[2] = 40; },
         [](const TTaktInfo& t) { return int{t.Dichte[2]}; }},
        {"status of the bar", [](TTaktInfo& t) { t.Status[0] = 2; },
         [](const TTaktInfo& t) { return int{t.Status[0]}; }},
        {"multi-bar rest", [](TTaktInfo& t) { t.Status[1] = -2; },
         [](const TTaktInfo& t) { return int{t.Status[1]}; }},
        {"density off", [](TTaktInfo& t) { t.Dichteaktiv = 0; },
         [](const TTaktInfo& t) { return int{t.Dichteaktiv}; }},
        {"special", [](TTaktInfo& t) { t.Sonderstatus = 3; },
         [](const TTaktInfo& t) { return int{t.Sonderstatus}; }},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // Bars 2 and 3 carry the value, bar 4 does not.
        auto k = Neu(1, 4);
        fall.Setze(*Takt(*k, 2)->TaktInfo);
        fall.Setze(*Takt(*k, 3)->TaktInfo);
        auto g = Lies(Bytes(*k));
        ASSERT_TRUE(g);
        for (int nr = 1; nr <= 4; ++nr)
            EXPECT_EQ(fall.Wert(*Takt(*g, nr)->TaktInfo), fall.Wert(*Takt(*k, nr)->TaktInfo))
                << "bar " << nr;
    }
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
