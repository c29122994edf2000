/*
 * Draws a chord's grace notes small. ZeichneVor and ZeichneNach only work out each note's head
 * left edge. ZeichneVor walks leftward from the chord for the notes before it; ZeichneNach walks
 * rightward for those after it. Both then pass the edges to ZeichneGruppe. ZeichneGruppe draws
 * heads, ledger lines, accidentals and click boxes through ZeichneKoepfe, then stems. An unflagged
 * note, or a lone flagged one, gets its own stem through ZeichneEinzeln; two or more flagged notes
 * are beamed by ZeichneBalkengruppe. All notes of one call share the stem direction taken from the
 * chord's voice role.
 */
#include "engraving/Vorschlagzeichner.h"

#include <algorithm>

#include "engraving/Akkordzeichner.h"
#include "engraving/Balken.h"
#include "engraving/Fahnenwahl.h"
#include "engraving/GlyphAmBezug.h"
#include "engraving/Hilfslinien.h"
#include "engraving/MGrafik.h"
#include "engraving/NotenTreffer.h"
#include "model/Zeit.h"

namespace {
// Glyph numbers of the heads; each flag glyph is the first up or down flag number plus the flag
// count minus one.
constexpr int GanzerKopf = 1, HalberKopf = 2, SchwarzerKopf = 3;
constexpr int ErsteFahneAuf = 7, ErsteFahneAb = 11;

// Layout units (fifths of a staff space) in pixels.
int Einheiten(int einheiten, int s) {
    return einheiten * s / 5;
}

// A grace stem is two and a half spaces long: the normal three and a half
// at cue size.
int KleinerHals(int s) {
    return 5 * s / 2;
}
} // namespace

// Compares the value after SchlichterNotenwert: whole or longer gives the whole head, exactly a
// half gives the half head, and anything else gives the black head.
int TVorschlagzeichner::Kopfglyphe(int32_t notenwert) const {
    const int32_t schlicht = SchlichterNotenwert(notenwert);
    if (schlicht >= Ticks::Ganze) return GanzerKopf;
    return schlicht == Ticks::Halbe ? HalberKopf : SchwarzerKopf;
}

// Answers the widest accidental run of any of the note's heads, each run being the sum of its
// small glyph widths; the result is 0 when no head has an accidental.
int TVorschlagzeichner::Vorzeichenbreite(const TSatzVorschlag& note) const {
    int breite = 0;
    for (const TSatzKopf& kopf : note.Koepfe) {
        int eigene = 0;
        for (const int g : Vorzeichenglyphen(kopf.Vorzeichen))
            eigene += KleineBreite(maler_, tabelle_, g);
        breite = std::max(breite, eigene);
    }
    return breite;
}

void TVorschlagzeichner::ZeichneVor(const TSatzAkkord& akkord, const TZeilenlage& lage,
                                    int rechts) {
    const auto& gruppe = akkord.Vorschlaege;
    if (gruppe.empty()) return;
    std::vector<int> links(gruppe.size());
    // a lone grace note's flag reaches right of its stem
    const int fahne = gruppe.size() == 1 && AnzahlFahnen(gruppe[0].Notenwert) > 0
                          ? KleineBreite(maler_, tabelle_, ErsteFahneAuf)
                          : 0;
    // Here x is each note's head right edge. It starts half a space left of `rechts`, minus the
    // flag width when a lone note carries a flag.
    int x = rechts - lage.S / 2 - fahne;
    // Walks from the last grace note to the first, so the one nearest the chord is placed first.
    // For example, with rechts=200, s=10, no flag, head width 8 and Raum 10 for each of two notes,
    // note 1 sits at 187 and note 0 at 167.
    for (size_t k = gruppe.size(); k-- > 0;) {
        links[k] = x - KleineBreite(maler_, tabelle_, Kopfglyphe(gruppe[k].Notenwert));
        x -= Einheiten(gruppe[k].Raum, lage.S);
    }
    // Chain numbers for the click boxes start at 1 with the notes before the chord.
    ZeichneGruppe(akkord, gruppe, links, 1, lage);
}

void TVorschlagzeichner::ZeichneNach(const TSatzAkkord& akkord, const TZeilenlage& lage,
                                     int links) {
    const auto& gruppe = akkord.Nachschlaege;
    if (gruppe.empty()) return;
    std::vector<int> kopfLinks(gruppe.size());
    int x = links;
    for (size_t k = 0; k < gruppe.size(); ++k) {
        const int vorzeichen = Vorzeichenbreite(gruppe[k]);
        // An after-note with accidentals moves its head right by their width plus a fifth of a
        // space. ZeichneVorzeichen puts them back in that gap, so the accidentals start at x.
        kopfLinks[k] = x + (vorzeichen > 0 ? vorzeichen + lage.S / 5 : 0);
        x += Einheiten(gruppe[k].Raum, lage.S);
    }
    // Numbering continues after the notes before the chord; for example, three of those make the
    // first after-note number 4.
    ZeichneGruppe(akkord, gruppe, kopfLinks, static_cast<int>(akkord.Vorschlaege.size()) + 1, lage);
}

void TVorschlagzeichner::ZeichneGruppe(const TSatzAkkord& akkord,
                                       const std::vector<TSatzVorschlag>& gruppe,
                                       const std::vector<int>& links, int ersteNummer,
                                       const TZeilenlage& lage) {
    // Stems point down only for the lower voice; upper and lone voices point up.
    const bool auf = akkord.Rolle != TStimmrolle::Unten;
    std::vector<TKleinerKopf> koepfe;
    std::vector<TSatzVorschlag> mitHals;
    for (size_t k = 0; k < gruppe.size(); ++k) {
        // Headless notes are skipped, so koepfe and mitHals stay aligned with each other but not
        // with gruppe. The chain number still uses the original k.
        if (gruppe[k].Koepfe.empty()) continue;
        koepfe.push_back(ZeichneKoepfe(akkord, gruppe[k], links[k], auf,
                                       ersteNummer + static_cast<int>(k), lage));
        mitHals.push_back(gruppe[k]);
    }
    // whole notes have no stem; a group of flagged values is beamed
    std::vector<TKleinerKopf> balken;
    std::vector<TSatzVorschlag> balkenNoten;
    for (size_t k = 0; k < koepfe.size(); ++k) {
        if (Kopfglyphe(mitHals[k].Notenwert) == GanzerKopf) continue;
        if (AnzahlFahnen(mitHals[k].Notenwert) == 0) {
            ZeichneEinzeln(koepfe[k], mitHals[k].Notenwert, auf);
            continue;
        }
        balken.push_back(koepfe[k]);
        balkenNoten.push_back(mitHals[k]);
    }
    // A single flagged note is drawn alone with its flag, since a beam needs two stems. The
    // flagged notes are beamed together even when unflagged notes stand between them.
    if (balken.size() == 1)
        ZeichneEinzeln(balken[0], balkenNoten[0].Notenwert, auf);
    else if (balken.size() > 1)
        ZeichneBalkengruppe(balken, balkenNoten, auf);
}

TVorschlagzeichner::TKleinerKopf TVorschlagzeichner::ZeichneKoepfe(const TSatzAkkord& akkord,
                                                                   const TSatzVorschlag& note,
                                                                   int links, bool auf, int nummer,
                                                                   const TZeilenlage& lage) {
    const int glyphe = Kopfglyphe(note.Notenwert);
    const int w = KleineBreite(maler_, tabelle_, glyphe);
    const int s = lage.S;
    // The click box is one small space tall and centred on the head.
    const int klein = KleinerLinienabstand(s);
    std::vector<THilfslinienKopf> boxen;
    for (const TSatzKopf& kopf : note.Koepfe)
        boxen.push_back({kopf.Position, links, links + w});
    // All ledger lines are drawn before the heads, with a pen one pixel thinner than the line
    // width but at least 1.
    ZeichneHilfslinien(*maler_.GetCanvas(), lage, boxen, std::max(1, maler_.GetLinienbreite() - 1));
    for (const TSatzKopf& kopf : note.Koepfe) {
        const int y = lage.Y(kopf.Position);
        ZeichneKleinAmBezug(maler_, tabelle_, glyphe, links, y);
        // Each box carries the chord's slice, voice and row, the head's chord tone and the chain
        // number; without a list no boxes are kept.
        if (treffer_)
            treffer_->Eintragen({links, y - klein / 2, links + w, y + klein / 2, akkord.Slice,
                                 akkord.Stimme, akkord.Zeile, kopf.Akkordton, nummer});
    }
    ZeichneVorzeichen(note, links, lage);
    // Heads' front is taken as the lowest and back as the highest. A stem up stands at the head's
    // right edge less a line width and starts from the bottom head (YFern), ending beyond the top
    // head (YNah). A stem down stands at the left edge with the roles reversed.
    const int unten = lage.Y(note.Koepfe.front().Position);
    const int oben = lage.Y(note.Koepfe.back().Position);
    const int lw = maler_.GetLinienbreite();
    return {links, auf ? links + w - lw : links, auf ? unten : oben, auf ? oben : unten};
}

// Every head's accidentals run left to right and end a fifth of a space before the head. All heads
// use the same right end, with no splitting into columns.
void TVorschlagzeichner::ZeichneVorzeichen(const TSatzVorschlag& note, int kopfLinks,
                                           const TZeilenlage& lage) {
    for (const TSatzKopf& kopf : note.Koepfe) {
        const std::vector<int> glyphen = Vorzeichenglyphen(kopf.Vorzeichen);
        int breite = 0;
        for (const int g : glyphen)
            breite += KleineBreite(maler_, tabelle_, g);
        int x = kopfLinks - lage.S / 5 - breite;
        for (const int g : glyphen) {
            ZeichneKleinAmBezug(maler_, tabelle_, g, x, lage.Y(kopf.Position));
            x += KleineBreite(maler_, tabelle_, g);
        }
    }
}

void TVorschlagzeichner::ZeichneEinzeln(const TKleinerKopf& kopf, int32_t notenwert, bool auf) {
    const int s = maler_.GetNotenlinienabstand();
    const int fahnen = AnzahlFahnen(notenwert);
    // The stem runs from the far head to a grace stem length beyond the near head, plus half a
    // space for each flag past the first. For example, s=8 with three flags gives 20+8 = 28 px
    // beyond YNah.
    const int ende =
        kopf.YNah + (auf ? -1 : 1) * (KleinerHals(s) + std::max(0, fahnen - 1) * s / 2);
    TCanvas& canvas = *maler_.GetCanvas();
    canvas.SetzeStift(std::max(1, maler_.GetLinienbreite() - 1), Schwarz);
    canvas.BewegeZu(kopf.HalsX, kopf.YFern);
    canvas.LinieZu(kopf.HalsX, ende);
    if (fahnen == 0) return;
    // Flag glyphs for one to four flags follow one another from the first up or down flag; more
    // flags use the four-flag glyph, placed at the stem end.
    const int glyphe = (auf ? ErsteFahneAuf : ErsteFahneAb) + std::min(fahnen, 4) - 1;
    ZeichneKleinAmBezug(maler_, tabelle_, glyphe, kopf.HalsX, ende);
}

// The beam follows the first and last heads, a half space of slope at most,
// and keeps every stem at least its length.
void TVorschlagzeichner::ZeichneBalkengruppe(const std::vector<TKleinerKopf>& koepfe,
                                             const std::vector<TSatzVorschlag>& gruppe, bool auf) {
    const int s = maler_.GetNotenlinienabstand();
    const int klein = KleinerLinienabstand(s);
    const int seite = auf ? -1 : 1;
    std::vector<TBalkenStiel> stiele;
    for (size_t k = 0; k < koepfe.size(); ++k)
        stiele.push_back({koepfe[k].HalsX, koepfe[k].YFern, koepfe[k].YNah,
                          AnzahlFahnen(gruppe[k].Notenwert), gruppe[k].Notenwert});
    TBalkenlage lage;
    lage.Richtung = auf ? THalsrichtung::Auf : THalsrichtung::Ab;
    lage.XAnfang = stiele.front().X;
    lage.XEnde = stiele.back().X;
    // The beam starts a grace stem length beyond the first near head. Its end follows the last
    // near head's height, with the difference clamped to ±s/2.
    lage.YAnfang = stiele.front().YKopfNah + seite * KleinerHals(s);
    lage.YEnde =
        lage.YAnfang + std::clamp(stiele.back().YKopfNah - stiele.front().YKopfNah, -s / 2, s / 2);
    int verschiebung = 0;
    // For each stem, noetig is where the beam must be to give a full stem plus room for its extra
    // beams. The largest shortfall, measured in the stem direction, shifts both ends, so the slope
    // is kept. For example, with stems up, noetig 100 against a beam y of 105 lifts the beam by 5.
    for (const TBalkenStiel& stiel : stiele) {
        const int noetig =
            stiel.YKopfNah + seite * (KleinerHals(s) + (stiel.Fahnen - 1) * Balkenabstand(klein));
        verschiebung = std::max(verschiebung, (noetig - lage.Y(stiel.X)) * seite);
    }
    lage.YAnfang += seite * verschiebung;
    lage.YEnde += seite * verschiebung;
    ZeichneBalken(*maler_.GetCanvas(), lage, stiele, klein,
                  std::max(1, maler_.GetLinienbreite() - 1));
}
