// Cut, copy and paste of whole bars: the pasted voices read exactly as the
// copied ones, undo gives back the score's bytes, and refused pastes change
// nothing.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Hilfen.h"
#include "files/Ablagebefehle.h"
#include "files/Rueckgaengig.h"
#include "files/Rueckgaengigstapel.h"
#include "model/Ausnahmen.h"
#include "model/Navigation.h"

namespace {
// Five bars of two voices: in bar 1 a chord tied across the bar line into a
// chord of bar 2, then sixteenths on split slices; voice 2 quarters
// throughout; voice 1 of bars 3 to 5 holds other quarters to be replaced.
std::unique_ptr<TKomposition> Beispiel() {
    auto k = Neu(2, 5);
    AkkordUeberDenTaktstrich(Takt(*k, 1), Takt(*k, 2));
    // The bar-2 note must carry a chord tone, or the tie across the bar line would not end in a
    // chord as the tests assume.
    EXPECT_TRUE(Takt(*k, 2)->GetNote(1)->HatAkkordton());
    // The quarter at the second slice of bar 2 is split: a sixteenth of 72, then 74 on the new
    // slice lasting a sixteenth plus a quarter.
    T_PS* zweite = Vorruecken(Nach(Takt(*k, 2), 2), Ticks::Sechzehntel);
    SetzeNote(Nach(Takt(*k, 2), 2), 1, 72, Ticks::Sechzehntel);
    SetzeNote(zweite, 1, 74, Ticks::Sechzehntel + Ticks::Viertel);
    // Every bar gets quarters 48 to 51 in voice 2. From bar 3 on, voice 1 gets 79 down to 76.
    for (int takt = 1; takt <= 5; ++takt)
        for (int viertel = 0; viertel < 4; ++viertel) {
            T_PS* schlag = Vorruecken(Takt(*k, takt), viertel * Ticks::Viertel);
            SetzeNote(schlag, 2, 48 + viertel, Ticks::Viertel);
            if (takt >= 3) SetzeNote(schlag, 1, 79 - viertel, Ticks::Viertel);
        }
    ErwarteKonsistent(*k);
    return k;
}

// Lists the pitches of the chord tones that follow the entry, each followed by a comma; the result
// is empty when there are none.
std::string Akkord(const TNotenPlatz& eintrag) {
    std::string toene;
    for (const TNotenPlatz* ton = eintrag.GetAkkordton(); ton; ton = ton->GetAkkordton())
        toene += std::to_string(ton->GetTonhoehe()) + ",";
    return toene;
}

// What voice v has in `anzahl` bars from bar `takt`: offset, kind, pitch,
// value, fragment value, chord and tie of every entry.
std::vector<std::string> Eintraege(TKomposition& k, int takt, int anzahl, int v) {
    std::vector<std::string> eintraege;
    const T_PS* ende = Takt(k, takt + anzahl);
    int64_t abstand = 0;
    // The offset adds up slice durations from the bar start. The walk stops at the first bar past
    // the range, or at the end of the chain.
    for (const T_PS* s = Takt(k, takt); s && s != ende; abstand += s->Dauer, s = s->Nachfolger()) {
        const TNotenPlatz* e = s->GetPlatz(v);
        if (!e) continue;
        const TNote* note = e->AlsNote();
        eintraege.push_back(std::to_string(abstand) + (note ? " N " : " F ") +
                            std::to_string(e->GetTonhoehe()) + " " +
                            std::to_string(e->GetNotenwert()) + " " +
                            std::to_string(e->GetFragmentwertReal()) + " [" + Akkord(*e) + "] " +
                            std::to_string(note ? note->Haltebogen1 : 0));
    }
    return eintraege;
}

int Stapelhoehe(TKomposition& k) {
    return GetRueckgaengigStapel(k).GetAnzahl();
}

// The first byte where two score files part (gtest would print them whole).
size_t ErsteAbweichung(const std::string& a, const std::string& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    // Gives npos only when both strings match in full; when one is a prefix of the other, it gives
    // the shorter length.
    return i == a.size() && i == b.size() ? std::string::npos : i;
}

void ErwarteBytes(const TKomposition& k, const std::string& erwartet) {
    const std::string bytes = Bytes(k);
    const size_t i = ErsteAbweichung(bytes, erwartet);
    // Prints 32 bytes starting 12 before the first difference, or from the start when the
    // difference is near it.
    auto stueck = [&](const std::string& s) { return s.substr(i > 12 ? i - 12 : 0, 32); };
    EXPECT_EQ(i, std::string::npos)
        << "[" << stueck(bytes) << "] statt [" << stueck(erwartet) << "]";
}

void Undo(TKomposition& k, const std::string& erwartet) {
    EXPECT_EQ(MacheRueckgaengig(k), Rueckgaengigergebnis::Bereich);
    ErwarteKonsistent(k);
    ErwarteBytes(k, erwartet);
}

void SetzeCursor(TKomposition& k, T_PS* s, int stimme) {
    k.SetAktPlatz(s);
    // A fatal assertion in a void helper only leaves this helper, so the test goes on after a
    // failed voice change.
    ASSERT_TRUE(k.SetAktStimme(stimme));
}

constexpr std::array<int, 2> BeideStimmen{1, 2};
} // namespace

TEST(Ablagebefehle, EingefuegteTakteGleichenDenKopiertenUndUndoStelltDieBytesWiederHer) {
    // Into bars 3-4 (inside the score) and into bars 5-6 (bar 6 appended).
    for (int ziel : {3, 5}) {
        SCOPED_TRACE("Ziel Takt " + std::to_string(ziel));
        auto k = Beispiel();
        TAblage ablage;
        SetzeCursor(*k, Takt(*k, 2), 1);
        // The mark is set at slice 3 of bar 1 while the cursor is at bar 2, so it lies before the
        // cursor. Copying must still leave the score's bytes alone.
        k->SetMarkierung(Nach(Takt(*k, 1), 3), 1); // marked backwards, mid-bar
        const std::string quelle = Bytes(*k);
        Kopiere(*k, ablage, BeideStimmen);
        ErwarteBytes(*k, quelle);
        EXPECT_EQ(ablage.GetTaktzahl(), 4);
        k->SetMarkierung(nullptr, -1);

        // Voice 1 before the target and in the bar after the two pasted ones is recorded, to show
        // that the paste overwrites only those two bars.
        const auto davor = Eintraege(*k, 1, ziel - 1, 1);
        const auto dahinter = Eintraege(*k, ziel + 2, 1, 1);
        // The cursor stands in the middle of the target bar, but the pasted bars are compared from
        // the bar's start.
        SetzeCursor(*k, Nach(Takt(*k, ziel), 3), 1);
        const std::string vorEinfuegen = Bytes(*k);
        Einfuegen(*k, ablage);
        ErwarteKonsistent(*k);
        for (int v : BeideStimmen)
            EXPECT_EQ(Eintraege(*k, ziel, 2, v), Eintraege(*k, 1, 2, v)) << "Stimme " << v;
        EXPECT_EQ(Eintraege(*k, 1, ziel - 1, 1), davor);
        EXPECT_EQ(Eintraege(*k, ziel + 2, 1, 1), dahinter);
        Undo(*k, vorEinfuegen);
    }
}

TEST(Ablagebefehle, AusschneidenLaesstPausenUndGibtBeimEinfuegenDasAusgeschnitteneZurueck) {
    auto k = Beispiel();
    SetzeCursor(*k, Takt(*k, 1), 1);
    const std::string quelle = Bytes(*k);
    const auto zweiterTakt = Eintraege(*k, 2, 1, 1);
    const auto zweiteStimme = Eintraege(*k, 2, 1, 2);
    TAblage ablage;
    const std::array<int, 1> ersteStimme{1};
    // Voice 1 of bar 2 is cut with its end slice given before its start.
    Ausschneiden(*k, ablage, Nach(Takt(*k, 2), 5), Takt(*k, 2), ersteStimme);
    ErwarteKonsistent(*k);
    EXPECT_EQ(Eintraege(*k, 2, 1, 2), zweiteStimme);
    // Only rests remain in voice 1 of bar 2, and their fragment values add up to 8 eighths, the
    // whole 4/4 bar.
    int64_t gefuellt = 0;
    for (T_PS* s = Takt(*k, 2); s != Takt(*k, 3); s = s->Nachfolger())
        if (const TNotenPlatz* e = s->GetPlatz(1)) {
            EXPECT_LT(e->GetTonhoehe(), 0) << "nur Pausen";
            gefuellt += e->GetFragmentwertReal();
        }
    EXPECT_EQ(gefuellt, 8 * Ticks::Achtel);
    SetzeCursor(*k, Takt(*k, 4), 1);
    const std::string ausgeschnitten = Bytes(*k);
    Einfuegen(*k, ablage);
    ErwarteKonsistent(*k);
    EXPECT_EQ(Eintraege(*k, 4, 1, 1), zweiterTakt);
    // Undo first takes back the paste, then the cut, and each step gives back its own bytes.
    Undo(*k, ausgeschnitten);
    Undo(*k, quelle);
}

TEST(Ablagebefehle, AbgelehntesEinfuegenAendertNichts) {
    struct TFall {
        const char* Name;
        std::function<void(TKomposition&, TAblage&)> Vorbereiten;
    };
    const std::vector<TFall> faelle = {
        {"leere Ablage", [](TKomposition&, TAblage&) {}},
        {"gelöschte Ablage",
         [](TKomposition& k, TAblage& a) {
             Kopiere(k, a, Takt(k, 1), Takt(k, 1), BeideStimmen);
             a.Loesche();
         }},
        {"andere Taktart im Ziel",
         [](TKomposition& k, TAblage& a) {
             Kopiere(k, a, Takt(k, 1), Takt(k, 2), BeideStimmen);
             // The copy holds bars 1 and 2, but the paste at bar 3 would reach bar 4, which is now
             // 3/4.
             Takt(k, 4)->TaktInfo->Settaktart(MacheTaktart(3, 4), 0);
         }},
        {"angehängter Takt kürzer als der kopierte",
         [](TKomposition& k, TAblage& a) {
             GetTaktende(Takt(k, 2))->HaengeAn(std::make_unique<T_PS>());
             Kopiere(k, a, Takt(k, 1), Takt(k, 2), BeideStimmen);
             SetzeCursor(k, Takt(k, 5), 1);
         }},
        {"Zielstimme fehlt",
         [](TKomposition& k, TAblage& a) {
             Kopiere(k, a, Takt(k, 1), Takt(k, 1), BeideStimmen);
             // Two voices are copied but the paste starts at voice 2, so the second copied voice
             // has no voice to go to.
             SetzeCursor(k, Takt(k, 3), 2);
         }},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        auto k = Beispiel();
        SetzeCursor(*k, Takt(*k, 3), 1);
        TAblage ablage;
        fall.Vorbereiten(*k, ablage);
        const std::string vorher = Bytes(*k);
        const int stapel = Stapelhoehe(*k);
        // Each refusal throws EMetasatzException and leaves both the bytes and the height of the
        // undo stack unchanged.
        EXPECT_THROW(Einfuegen(*k, ablage), EMetasatzException);
        ErwarteBytes(*k, vorher);
        EXPECT_EQ(Stapelhoehe(*k), stapel);
    }
}

TEST(Ablagebefehle, KopierenMitUngueltigerSpurLaesstDieAblageStehen) {
    auto k = Beispiel();
    TAblage ablage;
    Kopiere(*k, ablage, Takt(*k, 1), Takt(*k, 1), BeideStimmen);
    // An empty list, track 3, track 0 and five tracks all throw, and the earlier copy keeps its
    // bar count and its two tracks.
    for (const std::vector<int>& spuren : {std::vector<int>{}, std::vector<int>{3},
                                           std::vector<int>{0}, std::vector<int>{1, 2, 1, 2, 1}}) {
        EXPECT_THROW(Kopiere(*k, ablage, Takt(*k, 3), Takt(*k, 4), spuren), EMetasatzException);
        EXPECT_EQ(ablage.GetTaktzahl(), 3);
        EXPECT_EQ(ablage.GetAnzSpuren(), 2);
    }
}
