#include <gtest/gtest.h>

#include <set>

#include "theory/Tonarten.h"
#include "theory/Tonhoehe.h"
#include "theory/Vorzeichen.h"

using namespace testtonarten;

namespace {
// The explicit code that writes a spelled note's alteration.
int CodeFuer(int alteration) {
    switch (alteration) {
    case -2:
        return VzDoppelbe;
    case -1:
        return VzBe;
    case 1:
        return VzKreuz;
    case 2:
        return VzDoppelkreuz;
    default:
        return VzAufloesung;
    }
}
} // namespace

TEST(Vorzeichen, AlterationOfEveryCode) {
    const int erwartet[9] = {0, -1, -2, 1, 2, 0, 0, 1, -1};
    for (int code = 0; code <= 8; ++code) {
        EXPECT_TRUE(IstVorzeichencode(code));
        EXPECT_EQ(Alteration(code), erwartet[code]) << code;
    }
    EXPECT_FALSE(IstVorzeichencode(9));
    EXPECT_FALSE(IstVorzeichencode(-1));
    EXPECT_EQ(Alteration(9), 0);
    EXPECT_EQ(Alteration(255), 0);
}

TEST(Vorzeichen, AdmissibilityTableForEveryCodeAndKey) {
    // The pitch classes each code can spell.
    const std::set<int> passt[9] = {
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, // 0: every key
        {1, 3, 4, 6, 8, 10, 11},                // 1 flat
        {0, 2, 3, 5, 7, 9, 10},                 // 2 double flat
        {0, 1, 3, 5, 6, 8, 10},                 // 3 sharp
        {1, 2, 4, 6, 7, 9, 11},                 // 4 double sharp
        {0, 2, 4, 5, 7, 9, 11},                 // 5 natural
        {0, 2, 4, 5, 7, 9, 11},                 // 6 natural
        {0, 1, 3, 5, 6, 8, 10},                 // 7 natural and sharp
        {1, 3, 4, 6, 8, 10, 11},                // 8 natural and flat
    };
    for (int code = 0; code <= 8; ++code)
        for (int taste = 0; taste <= 127; ++taste)
            EXPECT_EQ(VorzeichenPasst(code, taste), passt[code].count(taste % 12) == 1)
                << "code " << code << " key " << taste;
}

TEST(Vorzeichen, AdmissibilityEdgeCases) {
    EXPECT_TRUE(VorzeichenPasst(VzDoppelkreuz, 71)); // B written A double sharp
    EXPECT_FALSE(VorzeichenPasst(VzDoppelkreuz, 70));
    EXPECT_TRUE(VorzeichenPasst(VzDoppelbe, 70)); // B flat written C double flat
    EXPECT_FALSE(VorzeichenPasst(VzDoppelbe, 71));
    EXPECT_TRUE(VorzeichenPasst(VzKreuz, 65)); // E sharp
    EXPECT_TRUE(VorzeichenPasst(VzBe, 71));    // C flat
    EXPECT_FALSE(VorzeichenPasst(VzBe, 60));
    EXPECT_FALSE(VorzeichenPasst(9, 60)); // no such code
    EXPECT_FALSE(VorzeichenPasst(255, 61));
    EXPECT_TRUE(VorzeichenPasst(VzOhne, -1));
    EXPECT_FALSE(VorzeichenPasst(VzBe, -1)); // a rest has nothing to spell
}

TEST(Vorzeichen, EverySpelledNoteOfThe30KeysFitsAndNamesItsStep) {
    for (const Tonartzeile& z : Alle)
        for (const char* text : {z.Dur, z.Moll}) {
            std::vector<int> tasten = Tasten(Skala(text));
            std::vector<Note> noten = Skala(text);
            for (size_t i = 0; i < noten.size(); ++i) {
                const Note& n = noten[i];
                SCOPED_TRACE(testing::Message() << text << ": " << n.Name);
                for (int oktave = -48; oktave <= 48; oktave += 12) {
                    int taste = tasten[i] + oktave;
                    if (taste < 0 || taste > 127) continue;
                    int code = CodeFuer(n.Alteration);
                    EXPECT_TRUE(VorzeichenPasst(code, taste));
                    EXPECT_EQ(NotierterSchritt(taste, code, 0), n.Stammton);
                    EXPECT_EQ(NotierterSchritt(taste, code, z.Vorzeichen), n.Stammton);
                    // Without an accidental the key signature spells it.
                    EXPECT_EQ(NotierterSchritt(taste, VzOhne, z.Vorzeichen), n.Stammton);
                    if (n.Alteration == 1 || n.Alteration == -1) {
                        // The other form of the same alteration fits as well.
                        int andere = n.Alteration > 0 ? VzAufloesungKreuz : VzAufloesungBe;
                        EXPECT_TRUE(VorzeichenPasst(andere, taste));
                    }
                }
            }
        }
}

TEST(Vorzeichen, NotatedStepEdgeCases) {
    EXPECT_EQ(NotierterSchritt(67, VzDoppelkreuz, 0), 5); // F double sharp
    EXPECT_EQ(NotierterSchritt(69, VzDoppelbe, 0), 11);   // B double flat
    EXPECT_EQ(NotierterSchritt(60, VzKreuz, 0), 11);      // B sharp
    EXPECT_EQ(NotierterSchritt(60, VzOhne, 7), 11);       // B sharp under seven sharps
    EXPECT_EQ(NotierterSchritt(71, VzOhne, -7), 0);       // C flat under seven flats
    EXPECT_EQ(NotierterSchritt(65, VzOhne, 6), 4);        // E sharp under six sharps
    EXPECT_EQ(NotierterSchritt(65, VzOhne, 5), 12); // F natural under five sharps: needs a sign
    EXPECT_EQ(NotierterSchritt(61, VzOhne, 0), 12); // C sharp needs an accidental in C
    EXPECT_EQ(NotierterSchritt(60, VzBe, 0), 12);   // code does not fit
    EXPECT_EQ(NotierterSchritt(-1, VzOhne, 0), 12);
    EXPECT_EQ(NotierterSchritt(60, 9, 0), 12);
    EXPECT_EQ(NotierterSchritt(71, VzOhne, -100), 0); // count clamped to -7
}

TEST(Vorzeichen, RemovingAnAccidentalKeepsTheNotatedStep) {
    struct {
        int taste, code;
        bool behalten;
        int neueTaste;
        bool geaendert;
    } faelle[] = {
        {70, VzBe, false, 71, true},          // B flat -> B
        {66, VzKreuz, false, 65, true},       // F sharp -> F
        {61, VzKreuz, false, 60, true},       // C sharp -> C
        {61, VzBe, false, 62, true},          // D flat -> D
        {65, VzKreuz, false, 64, true},       // E sharp -> E
        {71, VzBe, false, 72, true},          // C flat -> C
        {60, VzDoppelbe, false, 62, true},    // D double flat -> D
        {67, VzDoppelkreuz, false, 65, true}, // F double sharp -> F
        {61, VzAufloesungKreuz, false, 60, true},
        {61, VzAufloesungBe, false, 62, true},
        {60, VzAufloesung, false, 60, true}, // the natural sign goes
        {60, VzAufloesung2, false, 60, true},
        {60, VzOhne, false, 60, false}, // nothing to remove
        {70, VzBe, true, 70, true},     // keep the pitch: code only
        {66, VzKreuz, true, 66, true},
        {127, VzBe, false, 127, true}, // would leave 0..127: pitch stays
        {0, VzKreuz, false, 0, true},
        {-1, VzKreuz, false, -1, true}, // a rest keeps -1
    };
    for (auto f : faelle) {
        TSchreibweise ton{f.taste, static_cast<uint8_t>(f.code)};
        EXPECT_EQ(LoescheVorzeichen(ton, f.behalten), f.geaendert) << f.taste << "/" << f.code;
        EXPECT_EQ(ton.Tonhoehe, f.neueTaste) << f.taste << "/" << f.code;
        EXPECT_EQ(ton.Vorzeichen, VzOhne);
    }
    // Across all 30 keys: removing a note's accidental leaves the bare letter.
    for (const Tonartzeile& z : Alle)
        for (const char* text : {z.Dur, z.Moll}) {
            std::vector<Note> noten = Skala(text);
            std::vector<int> tasten = Tasten(noten);
            for (size_t i = 0; i < noten.size(); ++i) {
                TSchreibweise ton{tasten[i], static_cast<uint8_t>(CodeFuer(noten[i].Alteration))};
                LoescheVorzeichen(ton);
                EXPECT_EQ(ton.Tonhoehe, tasten[i] - noten[i].Alteration) << text << noten[i].Name;
                EXPECT_EQ(ton.Tonhoehe % 12, noten[i].Stammton);
            }
        }
}

TEST(Vorzeichen, EnharmonicExchangeSwapsFlatAndSharpOnBlackKeys) {
    for (int taste = 0; taste <= 127; ++taste)
        for (int code : {VzBe, VzKreuz}) {
            TSchreibweise ton{taste, static_cast<uint8_t>(code)};
            int pc = taste % 12;
            bool schwarz = !IstStammton(pc);
            // On white keys a swap is made only where the new sign names a
            // step, which repairs a sign that could not spell the key: E and B
            // become F flat and C flat, C and F become B sharp and E sharp.
            bool weissMitWechsel = (code == VzKreuz && (pc == 4 || pc == 11)) ||
                                   (code == VzBe && (pc == 0 || pc == 5));
            EXPECT_EQ(VerwechseleEnharmonisch(ton), schwarz || weissMitWechsel) << taste;
            EXPECT_EQ(ton.Tonhoehe, taste); // a spelling change only
            if (schwarz) {
                EXPECT_EQ(ton.Vorzeichen, code == VzBe ? VzKreuz : VzBe);
                EXPECT_TRUE(VorzeichenPasst(ton.Vorzeichen, taste));
                EXPECT_TRUE(VerwechseleEnharmonisch(ton)); // and back
                EXPECT_EQ(ton.Vorzeichen, code);
            } else if (weissMitWechsel) {
                EXPECT_EQ(ton.Vorzeichen, code == VzBe ? VzKreuz : VzBe);
                EXPECT_TRUE(VorzeichenPasst(ton.Vorzeichen, taste));
                EXPECT_FALSE(VerwechseleEnharmonisch(ton)); // a valid white spelling stays
            } else {
                EXPECT_EQ(ton.Vorzeichen, code);
            }
        }
}

TEST(Vorzeichen, EnharmonicExchangeCases) {
    struct {
        int taste, code;
        bool geaendert;
        int neuerCode;
    } faelle[] = {
        {61, VzKreuz, true, VzBe},     // C sharp -> D flat
        {70, VzBe, true, VzKreuz},     // B flat -> A sharp
        {65, VzKreuz, false, VzKreuz}, // E sharp: a flat would name no step
        {64, VzBe, false, VzBe},       // F flat
        {60, VzKreuz, false, VzKreuz}, // B sharp
        {71, VzBe, false, VzBe},       // C flat
        {61, VzOhne, false, VzOhne},   // only explicit flats and sharps
        {62, VzDoppelkreuz, false, VzDoppelkreuz},
        {60, VzAufloesung, false, VzAufloesung},
        {-1, VzKreuz, false, VzKreuz},
    };
    for (auto f : faelle) {
        TSchreibweise ton{f.taste, static_cast<uint8_t>(f.code)};
        EXPECT_EQ(VerwechseleEnharmonisch(ton), f.geaendert) << f.taste;
        EXPECT_EQ(ton.Vorzeichen, f.neuerCode) << f.taste;
        EXPECT_EQ(ton.Tonhoehe, f.taste);
    }
}
