/*
 * Builds chord-symbol texts from a chord's interval pattern, a bit mask in which bit i marks the
 * interval i semitones above the root. Bausteine first writes the root name, which uses sharp or
 * flat spelling chosen by NamensartFuerAkkord from the key signature, the chord's main reading and
 * its own third. QualitaetEinfuegen then adds quality, sus and sixth or seventh, and
 * ErweiterungenEinfuegen collects ninths and higher. Akkordsymbol joins these pieces into one
 * line, while AkkordsymbolTeile moves some of them into raised text for drawing.
 */
#include "theory/Akkordsymbol.h"

#include <array>
#include <initializer_list>

#include "model/Akkord.h"
#include "model/Sprachtexte.h"
#include "theory/Tonart.h"

namespace {
constexpr int KeinTon = TFunktion::KeinTon;
constexpr int MollzeichenText = 6;
constexpr int VerminderttextNr = 159;
constexpr uint16_t VerminderterDreiklang = (1u << 0) | (1u << 3) | (1u << 6);

// Strength of a scale degree 0..12 (lower = stronger): V, I, IV, II, VI, VII,
// flat VI, flat III, III, flat II, flat V, none; flat VII ranks first.
constexpr std::array<int, 13> Stufenrang{2, 10, 4, 8, 9, 3, 11, 1, 7, 5, 0, 6, 12};

// Degrees outside 0..KeinTon take the rank of KeinTon, the largest value and so the weakest. For
// example, degree 7 ranks 1 and degree 0 ranks 2.
int RangDerStufe(int stufe) {
    return Stufenrang[stufe >= 0 && stufe <= KeinTon ? stufe : KeinTon];
}

int Normalisiert(int tonklasse) {
    return tonklasse == KeinTon ? KeinTon : tonklasse % 12;
}

bool Hat(uint16_t muster, int bit) {
    return (muster >> bit) & 1u;
}

bool EnthaeltTon(std::initializer_list<int> menge, int ton) {
    for (int t : menge)
        if (t == ton) return true;
    return false;
}

// Quality rule: the spelling that the chord's own third asks for, 0 if none.
int NamensartDerQualitaet(uint16_t muster, int grundton) {
    // The minor-third tests run after the major-third tests and override them wherever a root is
    // listed, so roots 1 and 6 end at 2. A chord with only a minor third on root 4 or 9 matches no
    // list and stays 0.
    int ergebnis = 0;
    if (Hat(muster, 4)) {
        if (EnthaeltTon({1, 3, 5, 6, 8, 10}, grundton)) ergebnis = 1;
        if (EnthaeltTon({2, 4, 7, 9, 11}, grundton)) ergebnis = 2;
    }
    if (Hat(muster, 3)) {
        if (EnthaeltTon({0, 1, 2, 3, 5, 6, 7, 8, 10}, grundton)) ergebnis = 1;
        if (EnthaeltTon({1, 6, 11}, grundton)) ergebnis = 2;
    }
    return ergebnis;
}

// Key rule: the spelling of the reading's key.
int NamensartDerTonart(const TFunktion& f, int vorzeichenzahl, int bisher) {
    // Minor keys decide by tonic alone. Major keys decide by tonic and degree first, then by the
    // signature count (2 or more gives 2, exactly -3 gives 1), and only then return bisher.
    const int t = f.Tonika;
    if (f.Tongeschlecht == Moll) {
        if (EnthaeltTon({1, 4, 8, 9, 11}, t)) return 2;
        if (EnthaeltTon({2, 6, 12}, t)) return 0;
        return 1;
    }
    if (EnthaeltTon({2, 4, 7, 9}, t)) return 2;
    if (t == 11 && EnthaeltTon({0, 5, 7}, f.Stufe)) return 2;
    if ((t == 0 || t == KeinTon) && vorzeichenzahl == 0) return 0;
    if (vorzeichenzahl >= 2) return 2;
    if (vorzeichenzahl == -3) return 1;
    return bisher;
}

// The pieces of a symbol before they are put together.
struct TBausteine {
    std::string haupt;
    std::string hoch;        // raised text (split form only)
    std::string sechsSieben; // "6", "7", "7b", "maj7", "7#"
    std::string gruppe1;     // ninths
    std::string gruppe2;     // elevenths, thirteenths
    std::string sus;
};

void QualitaetEinfuegen(TBausteine& b, uint16_t m, bool teile, const TAkkordnamen& namen,
                        bool& moll, bool& vermindert7, bool& halbvermindert) {
    std::string& erhoben = teile ? b.hoch : b.haupt;
    if (Hat(m, 4) && Hat(m, 6) && !Hat(m, 7))
        erhoben += "(b5)";
    else if (Hat(m, 4) && Hat(m, 8) && !Hat(m, 7))
        b.haupt += "+";
    // A minor third without a major third reads as plain minor when a perfect fifth is present or
    // the diminished fifth is absent. Otherwise the diminished fifth is refined, in this order:
    // diminished seventh, minor seventh (half-diminished), exact diminished triad in the split
    // form, or else a minor sign plus b5, as in Cmb5 for the bare triad on one line.
    if (Hat(m, 3) && !Hat(m, 4)) {
        if (Hat(m, 7) || !Hat(m, 6)) {
            b.haupt += namen.Mollzeichen;
            moll = true;
        } else if (Hat(m, 9)) {
            erhoben += Vermindertzeichen(namen);
            vermindert7 = true;
        } else if (Hat(m, 10)) {
            b.haupt += namen.Mollzeichen + "7";
            erhoben += "b5";
            halbvermindert = true;
        } else if (teile && m == VerminderterDreiklang) {
            b.hoch += Vermindertzeichen(namen);
        } else {
            b.haupt += namen.Mollzeichen + "b5";
        }
    }
    if (Hat(m, 5) && !Hat(m, 3) && !Hat(m, 4)) {
        if (Hat(m, 7))
            b.sus = "sus4";
        else
            erhoben += "(4)";
    }
    // The order matters: bit 9 after a diminished seventh becomes the seventh sign instead of "6",
    // and the half-diminished case has already written its 7. In the split form these assignments
    // replace the raised text rather than append to it.
    if (Hat(m, 9) && !Hat(m, 10) && !Hat(m, 11)) {
        if (!vermindert7)
            b.sechsSieben = "6";
        else if (teile)
            b.hoch = namen.Verminderttext;
        else
            b.sechsSieben = "7b";
    } else if (Hat(m, 10) && !halbvermindert) {
        b.sechsSieben = "7";
    } else if (Hat(m, 11) && !Hat(m, 10)) {
        (teile ? b.hoch : b.sechsSieben) = moll ? "7#" : "maj7";
    }
}

void ErweiterungenEinfuegen(TBausteine& b, uint16_t m) {
    // Each extension requires the tones that make it read as one: #9 needs both thirds, 11 needs a
    // third, #11 needs a perfect fifth, 13 needs a seventh, and b13 needs a fifth of either kind.
    if (Hat(m, 1)) b.gruppe1 += "b9";
    if (Hat(m, 2)) b.gruppe1 += "9";
    if (Hat(m, 3) && Hat(m, 4)) b.gruppe1 += "#9";
    if (Hat(m, 5) && (Hat(m, 3) || Hat(m, 4))) b.gruppe2 += "11";
    if (Hat(m, 6) && Hat(m, 7)) b.gruppe2 += "#11";
    if (Hat(m, 9) && (Hat(m, 10) || Hat(m, 11))) b.gruppe2 += "13";
    if (Hat(m, 8) && (Hat(m, 6) || Hat(m, 7))) b.gruppe2 += "b13";
    if (Hat(m, 10) && Hat(m, 11)) b.gruppe2 += "b15";
}

TBausteine Bausteine(const TAkkord& akkord, bool mitGrundton, bool erweiterungen, bool teile,
                     int vorzeichenzahl, const TAkkordnamen& namen) {
    TBausteine b;
    if (mitGrundton) b.haupt = Grundtonname(akkord, akkord.Grundton, vorzeichenzahl, namen, teile);
    bool moll = false, vermindert7 = false, halbvermindert = false;
    QualitaetEinfuegen(b, akkord.Muster, teile, namen, moll, vermindert7, halbvermindert);
    if (erweiterungen) ErweiterungenEinfuegen(b, akkord.Muster);
    return b;
}

bool Alteriert(const TAkkord& akkord) {
    return akkord.Flags & TAkkord::FlagAlteriert;
}

std::string Basstext(const TAkkord& akkord, int vorzeichenzahl, const TAkkordnamen& namen,
                     bool teile) {
    // Bass and root are compared after normalising, so a bass that is missing or equals the root
    // adds no text.
    const int bass = Normalisiert(akkord.Bass);
    if (bass == KeinTon || bass == Normalisiert(akkord.Grundton)) return "";
    return " /" + Grundtonname(akkord, bass, vorzeichenzahl, namen, teile);
}
} // namespace

TAkkordnamen AkkordnamenDerSprache(bool hGleichB, bool bbGleichB) {
    TAkkordnamen namen;
    namen.BeNamen = Sprachtexte().Liste("GtonB.txt");
    namen.KreuzNamen = Sprachtexte().Liste("GtonK.txt");
    if (!Text(MollzeichenText).empty()) namen.Mollzeichen = Text(MollzeichenText);
    if (!Text(VerminderttextNr).empty()) namen.Verminderttext = Text(VerminderttextNr);
    namen.HgleichB = hGleichB;
    namen.BbgleichB = bbGleichB;
    return namen;
}

std::string Vermindertzeichen(const TAkkordnamen& namen) {
    return namen.Verminderttext == "dim" ? "dim" : "o";
}

const TFunktion* Hauptfunktion(const TAkkord& akkord) {
    const TFunktion* f1 = akkord.GetFunktion(1);
    const TFunktion* f2 = akkord.GetFunktion(2);
    auto hatSkala = [](const TFunktion* f) { return f && f->GetWirksameSkala() > 0; };
    if (hatSkala(f1) != hatSkala(f2)) return hatSkala(f1) ? f1 : f2;
    // With both readings present, f2 is taken when f1's degree has the smaller rank value: f1 on
    // degree 7 (rank 1) against f2 on degree 0 (rank 2) returns f2. Equal ranks keep f1.
    if (f1 && f2 && RangDerStufe(f1->Stufe) < RangDerStufe(f2->Stufe)) return f2;
    return f1 ? f1 : f2;
}

int NamensartFuerAkkord(const TAkkord& akkord, int vorzeichenzahl) {
    if (vorzeichenzahl > 3) return 2;
    if (vorzeichenzahl < -3) return 1;
    const TFunktion ohneFunktion;
    const TFunktion* haupt = Hauptfunktion(akkord);
    const TFunktion& f = haupt ? *haupt : ohneFunktion;
    const int grundton = Normalisiert(akkord.Grundton);
    // The reading decides unless it is marked to be ignored, its degree is 1, 6 or none, it is
    // degree 8 over a minor third, or its scale is not positive. In those cases the chord's own
    // third is tried first.
    const bool funktionEntscheidet =
        !f.NichtBeruecksichtigt && !EnthaeltTon({1, 6, KeinTon}, f.Stufe) &&
        !(f.Stufe == 8 && Hat(akkord.Muster, 3)) && f.GetWirksameSkala() > 0;
    int ergebnis = 0;
    if (!funktionEntscheidet) {
        ergebnis = NamensartDerQualitaet(akkord.Muster, grundton);
        if (ergebnis != 0) return ergebnis;
    }
    // ergebnis is always 0 here, because a non-zero quality result has already returned.
    ergebnis = NamensartDerTonart(f, vorzeichenzahl, ergebnis);
    if (grundton == 2 && f.Stufe == 7) ergebnis = 2;
    return ergebnis;
}

std::string Grundtonname(const TAkkord& akkord, int tonklasse, int vorzeichenzahl,
                         const TAkkordnamen& namen, bool teile) {
    const int ton = Normalisiert(tonklasse);
    if (ton == KeinTon) return "";
    // A fixed spelling bypasses the rules, and only Schreibweise 3 picks sharps; otherwise results
    // 0 and 1 both use the flat list. A bass is spelled with the chord's list as well, because the
    // rule looks at the chord and not at tonklasse.
    const bool kreuz = akkord.FesteSchreibweise ? akkord.Schreibweise == 3
                                                : NamensartFuerAkkord(akkord, vorzeichenzahl) == 2;
    const auto& liste = kreuz ? namen.KreuzNamen : namen.BeNamen;
    if (ton >= static_cast<int>(liste.size())) return "";
    const std::string& name = liste[ton];
    if (namen.HgleichB && name == "H") return "B";
    if (teile && namen.BbgleichB && !namen.HgleichB && name == "Bb") return "B";
    return name;
}

std::string Akkordsymbol(const TAkkord& akkord, bool mitGrundton, bool vollstaendig,
                         int vorzeichenzahl, const TAkkordnamen& namen) {
    if (akkord.Muster == 0) return "";
    TBausteine b = Bausteine(akkord, mitGrundton, vollstaendig, false, vorzeichenzahl, namen);
    const std::string erweiterung = b.gruppe1 + b.gruppe2;
    std::string schluss;
    // When both extension groups are present, they follow the sixth or seventh in parentheses.
    // With only one group, a space separates it and the parentheses come after any "alt", so a
    // dominant ninth reads "C7 (9)".
    if (!b.gruppe1.empty() && !b.gruppe2.empty()) {
        b.haupt += b.sechsSieben + "(" + erweiterung + ")";
    } else {
        if (!erweiterung.empty() && !b.sechsSieben.empty()) b.sechsSieben += " ";
        b.haupt += b.sechsSieben;
        if (!erweiterung.empty()) schluss = "(" + erweiterung + ")";
    }
    if (Alteriert(akkord)) b.haupt += "alt";
    const std::string bass = vollstaendig ? Basstext(akkord, vorzeichenzahl, namen, false) : "";
    return b.haupt + schluss + b.sus + bass;
}

TAkkordsymbolTeile AkkordsymbolTeile(const TAkkord& akkord, int vorzeichenzahl,
                                     const TAkkordnamen& namen) {
    if (akkord.Muster == 0) return {};
    TBausteine b = Bausteine(akkord, true, true, true, vorzeichenzahl, namen);
    const bool eineGruppe = b.gruppe1.empty() != b.gruppe2.empty();
    TAkkordsymbolTeile teile;
    teile.Haupttext = b.haupt + b.sechsSieben;
    if (eineGruppe && !b.sechsSieben.empty()) teile.Haupttext += " ";
    if (Alteriert(akkord)) b.hoch += "alt";
    teile.Hochtext = b.hoch;
    // For a diminished seventh spelled "dim", the raised text holds only "dim", so the 7 leads the
    // extension text.
    if (b.hoch == "dim" && Hat(akkord.Muster, 9)) teile.Erweiterung = "7";
    teile.Erweiterung += b.gruppe1 + b.gruppe2;
    teile.Basstext = Basstext(akkord, vorzeichenzahl, namen, true);
    teile.Sustext = b.sus;
    return teile;
}
