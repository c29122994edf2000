// Thousands of random edits on small random scores, typed through the key
// handler and the edit frame as the program does: note entries of every
// value, pitch and voice, chord tones, rests, notes tied over bar lines,
// copy and paste of bars, block deletions, < and Shift+<, and undo. After
// every step the score must be consistent; an undo right after an edit must
// give back the score's exact bytes from before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "FensterHilfen.h"
#include "files/Ablage.h"
#include "files/Rueckgaengigstapel.h"
#include "model/Konsistenz.h"
#include "model/NeueKomposition.h"

using namespace fenstertest;

namespace {
using TZufall = std::mt19937;

int Zahl(TZufall& zufall, int von, int bis) {
    return std::uniform_int_distribution<int>(von, bis)(zufall);
}

template <size_t N> const char* Eines(TZufall& zufall, const char* const (&auswahl)[N]) {
    return auswahl[Zahl(zufall, 0, static_cast<int>(N) - 1)];
}

struct TPartitur {
    int Stimmen, Zaehler, Nenner, Takte, Vorzeichen;
    std::string Text() const {
        return std::to_string(Stimmen) + " voices, " + std::to_string(Zaehler) + "/" +
               std::to_string(Nenner) + ", " + std::to_string(Takte) + " bars, key " +
               std::to_string(Vorzeichen);
    }
    std::unique_ptr<TKomposition> Erzeuge() const {
        TNeueKompositionsVorgabe vorgabe = StandardVorgabe(Stimmen);
        vorgabe.Taktart_ = MacheTaktart(Zaehler, Nenner);
        vorgabe.Takte = Takte;
        vorgabe.Vorzeichen = Vorzeichen;
        return ErzeugeNeueKomposition(vorgabe);
    }
};

TPartitur ZufallsPartitur(TZufall& zufall) {
    static const std::pair<int, int> Taktarten[] = {{4, 4}, {3, 4}, {2, 2}, {6, 8}};
    const int stimmen = Zahl(zufall, 1, 3);
    const auto [zaehler, nenner] = Taktarten[Zahl(zufall, 0, 3)];
    const int takte = Zahl(zufall, 1, 3);
    return {stimmen, zaehler, nenner, takte, Zahl(zufall, -2, 2)};
}

// One step: the keys it types and whether it is meant to change the score;
// keys that lead up to the edit (marking a block) come first.
struct TSchritt {
    std::string Tasten;
    bool Bearbeitung = true;
    std::string Vorbereitung = {};
};

std::string Ton(TZufall& zufall) {
    static const char* const Lagen[] = {"", "", "Shift+", "Ctrl+"};
    static const char* const Buchstaben[] = {"C", "D", "E", "F", "G", "A", "H"};
    return std::string(Eines(zufall, Lagen)) + Eines(zufall, Buchstaben);
}

// A block of a few positions, over one or two staff lines, deleted.
TSchritt Block(TZufall& zufall) {
    static const char* const Loeschen[] = {"Del", "Shift+Del", "Ctrl+Del"};
    std::string markieren = "Shift+Right";
    for (int i = Zahl(zufall, 0, 3); i > 0; --i)
        markieren += " Shift+Right";
    if (Zahl(zufall, 0, 3) == 0) markieren += " Shift+Down";
    return {Eines(zufall, Loeschen), true, markieren};
}

TSchritt ZufallsSchritt(TZufall& zufall) {
    static const char* const Werte[] = {"1", "2", "4", "8", "6", "Shift+2", "."};
    static const char* const Wege[] = {"Left", "Right", "Up", "Down", "Home", "Tab", "Backtab"};
    switch (Zahl(zufall, 0, 20)) {
    case 0:
    case 1:
        return {Eines(zufall, Werte), false};
    case 2:
    case 3:
    case 4:
        return {Eines(zufall, Wege), false};
    case 5:
        return {"R"};
    case 6:
        return {"F4 " + Ton(zufall) + " F4"}; // a chord tone
    case 7:
        return {"Ctrl+Ins", false};
    case 8:
        return {"Shift+Ins"};
    case 9:
        return Block(zufall);
    case 10:
        return {"<"};
    case 11:
        return {"Shift+<"};
    case 12:
        return {"Ctrl+Z", false};
    case 13: // moving a note; undo puts the cursor on the note's first place
        return {Zahl(zufall, 0, 1) ? "Ctrl+Left" : "Ctrl+Right", false};
    default:
        return {Ton(zufall)};
    }
}

// Runs one seed; answers the first fault in words with the keys that led
// to it, or nothing. Undo is checked after runs of up to three edits in a
// row: each Ctrl+Z must give back the bytes from before the edit it takes
// back.
std::string Lauf(unsigned saat, int schritte) {
    GetAblage().Loesche();
    TZufall zufall(saat);
    const TPartitur partitur = ZufallsPartitur(zufall);
    TFenster f(partitur.Erzeuge());
    std::ostringstream verlauf;
    std::vector<std::string> offen; // the bytes before each edit of the run
    for (int i = 0; i < schritte; ++i) {
        const TSchritt schritt = ZufallsSchritt(zufall);
        verlauf << (i ? " | " : "");
        // before the block is marked: undo clears the mark
        const std::string vorher = f.Bytes();
        const TSicherung* oben = GetRueckgaengigStapel(f.K()).LeseObjekt(1);
        if (!schritt.Vorbereitung.empty()) {
            f.Tippe(schritt.Vorbereitung);
            verlauf << schritt.Vorbereitung << " ";
        }
        f.Tippe(schritt.Tasten);
        verlauf << schritt.Tasten;
        auto fehler = PruefeKonsistenz(f.K());
        // an edit that took its snapshot
        if (schritt.Bearbeitung && f.Bytes() != vorher &&
            GetRueckgaengigStapel(f.K()).LeseObjekt(1) != oben)
            offen.push_back(vorher);
        else
            offen.clear(); // a cursor step, a refused edit or one without undo ends the run
        if (!fehler && !offen.empty() && Zahl(zufall, 0, 2) == 0) {
            for (int n = Zahl(zufall, 1, std::min<int>(3, static_cast<int>(offen.size())));
                 n > 0 && !fehler; --n) {
                f.Tippe("Ctrl+Z");
                verlauf << " (undo)";
                fehler = PruefeKonsistenz(f.K());
                if (!fehler && f.Bytes() != offen.back())
                    fehler = "undo did not give back the score";
                offen.pop_back();
            }
        }
        if (fehler)
            return "seed " + std::to_string(saat) + ", step " + std::to_string(i) + ": " + *fehler +
                   "\n  score: " + partitur.Text() + "\n  steps: " + verlauf.str();
    }
    return {};
}

TEST(Zufallsbearbeitung, RandomEditsKeepTheScoreConsistentAndUndoGivesItBack) {
    constexpr int Schritte = 300;
    for (unsigned saat = 1; saat <= 20; ++saat)
        EXPECT_EQ(Lauf(saat, Schritte), "");
    GetAblage().Loesche();
}
} // namespace
