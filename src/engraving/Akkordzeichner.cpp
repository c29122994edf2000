/*
 * Lays out and draws one chord or rest through TMGrafik's canvas, records click boxes and answers
 * the extents that beams and ties use. Zeichne works in a fixed order: ledger lines, heads,
 * accidentals left of the widened head column, dots and grace notes, the articulation mark, then
 * stem and flags. The code takes Koepfe as ordered from lowest (front) to highest (back) and
 * treats even positions as lines. Each step widens the answered box, and later steps place
 * themselves from what earlier ones answered.
 */
#include "engraving/Akkordzeichner.h"

#include <algorithm>
#include <cmath>

#include "engraving/Artikulation.h"
#include "engraving/Fahnenwahl.h"
#include "engraving/Flaeche.h"
#include "engraving/GlyphAmBezug.h"
#include "engraving/Hilfslinien.h"
#include "engraving/Kopfbild.h"
#include "engraving/Kopfseiten.h"
#include "engraving/MGrafik.h"
#include "engraving/NotenTreffer.h"
#include "engraving/Pausenlage.h"
#include "engraving/Vorschlagzeichner.h"
#include "engraving/Vorzeichenspalten.h"
#include "model/Zeit.h"

namespace {
// GanzerKopf is the head glyph that Zeichne treats as stemless. ErsteFahneAb is the first downward
// flag glyph, which ZeichneFahnen counts up from by flag number.
constexpr int GanzerKopf = 1;
constexpr int Be = 4, Kreuz = 5, Aufloesung = 6, Doppelkreuz = 42;
constexpr int ErsteFahneAb = 11;

} // namespace

// The glyphs that write an accidental code, left to right.
std::vector<int> Vorzeichenglyphen(int code) {
    // Any code outside 1..8, 0 included, gives no glyphs; ZeichneVorzeichen skips heads whose
    // answer is empty.
    switch (code) {
    case 1:
        return {Be};
    case 2:
        return {Be, Be};
    case 3:
        return {Kreuz};
    case 4:
        return {Doppelkreuz};
    case 5:
    case 6:
        return {Aufloesung};
    case 7:
        return {Aufloesung, Kreuz};
    case 8:
        return {Aufloesung, Be};
    default:
        return {};
    }
}

// One and a half times the plain value gives one dot, and seven quarters gives two. With a plain
// value of 8, 12 gives 1, 14 gives 2 and anything else gives 0. The products are taken in 64 bits.
int Augmentationspunkte(int32_t notenwert) {
    const int64_t schlicht = SchlichterNotenwert(notenwert);
    if (2 * int64_t(notenwert) == 3 * schlicht) return 1;
    if (4 * int64_t(notenwert) == 7 * schlicht) return 2;
    return 0;
}

// A direction the user fixed wins, and a chord without heads points up. Otherwise the lowest and
// highest head positions and the voice role decide.
THalsrichtung TAkkordzeichner::Richtung(const TSatzAkkord& akkord) {
    if (akkord.Halsrichtung) return *akkord.Halsrichtung;
    if (akkord.Koepfe.empty()) return THalsrichtung::Auf;
    return BestimmeHalsrichtung(akkord.Koepfe.front().Position, akkord.Koepfe.back().Position,
                                akkord.Rolle);
}

int TAkkordzeichner::Kopfglyphe(int32_t notenwert) const {
    return NormaleKopfglyphe(notenwert);
}

int TAkkordzeichner::Kopfbreite(int32_t notenwert) const {
    return maler_.getBreite(Kopfglyphe(notenwert));
}

void TAkkordzeichner::Treffer(const TSatzAkkord& akkord, int akkordton, int links, int oben,
                              int rechts, int unten) {
    // Without a hit list nothing is recorded.
    if (treffer_)
        treffer_->Eintragen(
            {links, oben, rechts, unten, akkord.Slice, akkord.Stimme, akkord.Zeile, akkordton});
}

namespace {
// Heads all moved the same way by hand move the chord with its stem; a
// single head moved by hand leaves the stem where it is.
int AkkordSeitenschritt(const std::vector<TSatzKopf>& koepfe) {
    // Shifts {1, 1, 1} give 1 and the whole chord moves one step; {1, 0} give 0.
    const int schritt = koepfe.front().Seitenschritt;
    for (const TSatzKopf& k : koepfe)
        if (k.Seitenschritt != schritt) return 0;
    return schritt;
}
} // namespace

// A head of another form fills the plain head's box from the stem side, so
// that the stem still touches it; a head without a stem is centred.
void TAkkordzeichner::ZeichneKopf(const TKopfbild& bild, int links, int breite, int y,
                                  std::optional<bool> halsLinks) {
    // A form without a glyph draws nothing, not even parentheses.
    if (bild.Glyphe == 0) return;
    const int s = maler_.GetNotenlinienabstand();
    const int massstab = bild.Klein ? KleinerLinienabstand(s) : s;
    const double form = Kopfformbreite(bild.Glyphe);
    // The width is the form's width ratio times the small or normal staff space when the ratio is
    // known. Otherwise it comes from the glyph itself.
    const int eigene = form > 0     ? static_cast<int>(std::lround(form * massstab))
                       : bild.Klein ? KleineBreite(maler_, tabelle_, bild.Glyphe)
                                    : maler_.getBreite(bild.Glyphe);
    // Without a stem the head is centred in the box. With the stem on its left it sits at the
    // box's left edge; otherwise it sits flush right.
    const int x =
        !halsLinks ? links + (breite - eigene) / 2 : (*halsLinks ? links : links + breite - eigene);
    if (bild.Klein)
        ZeichneKleinAmBezug(maler_, tabelle_, bild.Glyphe, x, y);
    else
        ZeichneAmBezug(maler_, tabelle_, bild.Glyphe, x, y);
    if (!bild.Klammern) return;
    ZeichneKlammer(*maler_.GetCanvas(), x - s / 4, y, s, -1);
    ZeichneKlammer(*maler_.GetCanvas(), x + eigene + s / 4, y, s, +1);
}

// A parenthesis as a flat arc, its back `seite` (−1 left, +1 right) away
// from the head it encloses.
void TAkkordzeichner::ZeichneKlammer(TCanvas& canvas, int x, int y, int s, int seite) {
    // With s = 12 the half height is 9 and the depth 3. The points at dy −9, −6, −3, 0, 3, 6, 9
    // give dx 0, 2, 3, 3, 3, 2, 0 in integer division. So with seite −1 the back lies at x and the
    // ends bend 3 pixels right, toward the head.
    constexpr int Stuetzen = 6;
    const int halbeHoehe = 3 * s / 4;
    const int tiefe = std::max(1, s / 4);
    canvas.SetzeStift(maler_.GetLinienbreite(), Schwarz);
    for (int i = 0; i <= Stuetzen; ++i) {
        const int dy = -halbeHoehe + 2 * halbeHoehe * i / Stuetzen;
        // a parabola through the ends: deepest in the middle
        const int dx = tiefe - tiefe * dy * dy / (halbeHoehe * halbeHoehe);
        const int px = x - seite * tiefe + seite * dx;
        if (i == 0)
            canvas.BewegeZu(px, y + dy);
        else
            canvas.LinieZu(px, y + dy);
    }
}

TGezeichneterAkkord TAkkordzeichner::Zeichne(const TSatzAkkord& akkord, const TZeilenlage& lage,
                                             std::optional<THalsrichtung> richtung, bool mitHals) {
    // Rests and chords without heads take the rest path.
    if (akkord.Pause || akkord.Koepfe.empty()) return ZeichnePause(akkord, lage);
    TCanvas& canvas = *maler_.GetCanvas();
    const int s = lage.S;
    const int lw = maler_.GetLinienbreite();
    const int glyphe = Kopfglyphe(akkord.Notenwert);
    const int w = maler_.getBreite(glyphe);
    // Only the whole-note head is stemless; such a chord answers HatHals false and never gets a
    // stem or flags.
    const bool hatHals = glyphe != GanzerKopf;

    std::vector<int> positionen;
    for (const auto& k : akkord.Koepfe)
        positionen.push_back(k.Position);
    TGezeichneterAkkord ergebnis;
    ergebnis.Richtung = richtung.value_or(Richtung(akkord));
    const bool auf = ergebnis.Richtung == THalsrichtung::Auf;
    const std::vector<bool> abseits = KoepfeAbseits(positionen, ergebnis.Richtung);
    // One step crosses the stem, overlapping by a line width so that heads on both sides touch it.
    const int schritt = w - lw; // to the other side of the stem
    const int akkordSchritt = AkkordSeitenschritt(akkord.Koepfe);
    const int x0 = akkord.X + akkordSchritt * schritt;
    // An up stem stands on the right edge of the main head column, and a down stem on its left
    // edge.
    ergebnis.HalsX = auf ? x0 + w - lw : x0;

    std::vector<THilfslinienKopf> boxen, sichtbare;
    for (size_t i = 0; i < positionen.size(); ++i) {
        int x = x0 + (akkord.Koepfe[i].Seitenschritt - akkordSchritt) * schritt;
        // A head that KoepfeAbseits marks moves to the stem's other side: right for an up stem,
        // left for a down stem.
        if (abseits[i]) x += auf ? schritt : -schritt;
        boxen.push_back({positionen[i], x, x + w});
        // Only heads with a glyph get ledger lines, but every head keeps its box for hits and
        // placement.
        if (Kopfbild(akkord.Koepfe[i].Kopfform, akkord.Notenwert).Glyphe != 0)
            sichtbare.push_back(boxen.back());
    }
    ZeichneHilfslinien(canvas, lage, sichtbare, lw);
    ergebnis.KopfLinks = x0;
    ergebnis.KopfRechts = x0 + w;
    for (size_t i = 0; i < boxen.size(); ++i) {
        const int y = lage.Y(boxen[i].Position);
        const TKopfbild bild = Kopfbild(akkord.Koepfe[i].Kopfform, akkord.Notenwert);
        std::optional<bool> halsLinks;
        // A head whose box starts at or right of the stem touches the stem with its left side.
        if (hatHals) halsLinks = boxen[i].Links >= ergebnis.HalsX;
        ZeichneKopf(bild, boxen[i].Links, w, y, halsLinks);
        const int klammer = bild.Klammern ? s / 2 : 0;
        Treffer(akkord, akkord.Koepfe[i].Akkordton, boxen[i].Links, y - s / 2, boxen[i].Rechts,
                y + s / 2);
        // A parenthesised head widens the chord's horizontal extent by half a staff space on each
        // side, so accidentals and dots clear the brackets.
        ergebnis.KopfLinks = std::min(ergebnis.KopfLinks, boxen[i].Links - klammer);
        ergebnis.KopfRechts = std::max(ergebnis.KopfRechts, boxen[i].Rechts + klammer);
    }
    // Grace notes before the chord start left of the accidentals' edge. Those after it start past
    // the dots, allowing half a staff space per dot.
    const int vorzeichenLinks = ZeichneVorzeichen(akkord, lage, ergebnis.KopfLinks);
    ZeichnePunkte(akkord.Notenwert, akkord.Rolle, lage, ergebnis.KopfRechts + s / 2, positionen);
    TVorschlagzeichner vorschlaege(maler_, tabelle_, treffer_);
    vorschlaege.ZeichneVor(akkord, lage, vorzeichenLinks);
    const int punkte = Augmentationspunkte(akkord.Notenwert);
    vorschlaege.ZeichneNach(akkord, lage, ergebnis.KopfRechts + s / 2 + punkte * s / 2);

    // YOben comes from the top head (back) and YUnten from the bottom head (front); the mark and
    // the stem end can then only push them outward.
    ergebnis.YOben = lage.Y(positionen.back()) - s / 2;
    ergebnis.YUnten = lage.Y(positionen.front()) + s / 2;
    // Marks stand on the head side, away from the stem.
    const bool markeOben = !auf;
    const int marke =
        ZeichneArtikulation(maler_, tabelle_, akkord.Artikulation, markeOben, x0 + w / 2,
                            lage.Y(markeOben ? positionen.back() : positionen.front()));
    // A zero answer means no mark was drawn, not a coordinate.
    if (marke != 0) {
        ergebnis.YOben = std::min(ergebnis.YOben, marke);
        ergebnis.YUnten = std::max(ergebnis.YUnten, marke);
    }
    ergebnis.HatHals = hatHals;
    // The far head is the lowest for an up stem and the highest for a down stem; the stem starts
    // there and passes the near head.
    ergebnis.YKopfFern = lage.Y(auf ? positionen.front() : positionen.back());
    ergebnis.YKopfNah = lage.Y(auf ? positionen.back() : positionen.front());
    // When a beam draws the stem (mitHals false), the answer stops here without stem ends in YOben
    // or YUnten.
    if (!hatHals || !mitHals) return ergebnis;
    const int fahnen = AnzahlFahnen(akkord.Notenwert);
    const int ende = lage.Y(HalsendePosition(positionen.front(), positionen.back(),
                                             ergebnis.Richtung, fahnen, akkord.HalsVersatz));
    ergebnis.YOben = std::min(ergebnis.YOben, ende);
    ergebnis.YUnten = std::max(ergebnis.YUnten, ende);
    canvas.SetzeStift(lw, Schwarz);
    canvas.BewegeZu(ergebnis.HalsX, ergebnis.YKopfFern);
    canvas.LinieZu(ergebnis.HalsX, ende);
    ZeichneFahnen(akkord.Notenwert, ergebnis.Richtung, ergebnis.HalsX, ende);
    return ergebnis;
}

// Up stems use TMGrafik's own flags. Down stems pick one glyph by count, capped at four, so two
// flags give ErsteFahneAb + 1. Beyond four the same glyph is drawn again two thirds of a staff
// space lower.
void TAkkordzeichner::ZeichneFahnen(int32_t notenwert, THalsrichtung richtung, int x, int y) {
    const int fahnen = AnzahlFahnen(notenwert);
    if (fahnen == 0) return;
    if (richtung == THalsrichtung::Auf) return maler_.ZeichneFahnen(notenwert, x, y);
    const int glyphe = ErsteFahneAb + std::min(fahnen, 4) - 1;
    maler_.Zeichne(x, y, glyphe);
    if (fahnen > 4) maler_.Zeichne(x, y + 2 * maler_.GetNotenlinienabstand() / 3, glyphe);
}

// Accidentals of one code stand side by side; the columns keep apart those
// that would touch.
int TAkkordzeichner::ZeichneVorzeichen(const TSatzAkkord& akkord, const TZeilenlage& lage,
                                       int kopfLinks) {
    // Walking Koepfe backwards collects, from the top down, the heads that have both a visible
    // head and an accidental.
    std::vector<const TSatzKopf*> mit;
    for (auto it = akkord.Koepfe.rbegin(); it != akkord.Koepfe.rend(); ++it)
        if (!Vorzeichenglyphen(it->Vorzeichen).empty() &&
            Kopfbild(it->Kopfform, akkord.Notenwert).Glyphe != 0)
            mit.push_back(&*it);
    if (mit.empty()) return kopfLinks;
    std::vector<int> positionen, breiten;
    for (const TSatzKopf* k : mit) {
        positionen.push_back(k->Position);
        int breite = 0;
        for (const int g : Vorzeichenglyphen(k->Vorzeichen))
            breite += maler_.getBreite(g);
        breiten.push_back(breite);
    }
    // Columns keep a quarter staff space plus one pixel apart. VorzeichenX answers each head's
    // left x in the order of mit.
    const std::vector<int> x =
        VorzeichenX(Vorzeichenspalten(positionen), breiten, kopfLinks, lage.S / 4 + 1);
    int ganzLinks = kopfLinks;
    for (size_t i = 0; i < mit.size(); ++i) {
        int links = x[i];
        ganzLinks = std::min(ganzLinks, links);
        // The glyphs of one code stand side by side, each starting where the previous one ends.
        for (const int g : Vorzeichenglyphen(mit[i]->Vorzeichen)) {
            ZeichneAmBezug(maler_, tabelle_, g, links, lage.Y(mit[i]->Position));
            links += maler_.getBreite(g);
        }
    }
    return ganzLinks;
}

// A dot goes into the space of its head, the space above a head on a line
// (below for the lower voice of a shared line).
void TAkkordzeichner::ZeichnePunkte(int32_t notenwert, TStimmrolle rolle, const TZeilenlage& lage,
                                    int x, const std::vector<int>& positionen) {
    // With s = 10 the radius is 2, and two dots are drawn at x+2 and x+9. Positions 2 and 3 in an
    // upper voice both map to 3, so dots are drawn there only once.
    const int punkte = Augmentationspunkte(notenwert);
    if (punkte == 0) return;
    const int s = lage.S;
    const int radius = std::max(1, s / 5);
    std::vector<int> gesetzt;
    for (const int p : positionen) {
        int punkt = p;
        if (p % 2 == 0) punkt += rolle == TStimmrolle::Unten ? -1 : 1;
        if (std::find(gesetzt.begin(), gesetzt.end(), punkt) != gesetzt.end()) continue;
        gesetzt.push_back(punkt);
        for (int n = 0; n < punkte; ++n)
            FuelleKreis(*maler_.GetCanvas(), x + radius + n * (s / 2 + radius), lage.Y(punkt),
                        radius, Schwarz);
    }
}

TGezeichneterAkkord TAkkordzeichner::ZeichnePause(const TSatzAkkord& akkord,
                                                  const TZeilenlage& lage) {
    TCanvas& canvas = *maler_.GetCanvas();
    const int s = lage.S;
    const TPausenlage pause = BestimmePausenlage(akkord.Notenwert, akkord.Rolle);
    const int y = lage.Y(pause.Position);
    // A drawn whole or half rest is w1 plus a third of a staff space wide.
    const int breite = pause.Form == TPausenform::Glyphe ? maler_.getBreite(pause.Glyphe)
                                                         : maler_.GetMasse().w1 + s / 3;
    int oben = y - 3 * s / 2, unten = y + 3 * s / 2;
    if (pause.Form == TPausenform::Glyphe) {
        ZeichneAmBezug(maler_, tabelle_, pause.Glyphe, akkord.X, y);
    } else {
        // A whole rest hangs below y, while a half rest sits on it; each is half a staff space
        // tall.
        oben = pause.Form == TPausenform::Ganze ? y : y - s / 2;
        unten = oben + s / 2;
        FuelleFlaeche(canvas, akkord.X, oben, akkord.X + breite - 1, unten, Schwarz);
        // a whole or half rest outside the staff hangs from or sits on a ledger line
        if (pause.Position > TZeilenlage::ObersteLinie ||
            pause.Position < TZeilenlage::UntersteLinie) {
            canvas.SetzeStift(maler_.GetLinienbreite(), Schwarz);
            canvas.BewegeZu(akkord.X - s / 3, y);
            canvas.LinieZu(akkord.X + breite + s / 3, y);
        }
    }
    // The dot goes into a space, so an even (line) position moves up one.
    const int punktlage = pause.Position % 2 == 0 ? pause.Position + 1 : pause.Position;
    ZeichnePunkte(akkord.Notenwert, akkord.Rolle, lage, akkord.X + breite + s / 2, {punktlage});
    // Rests record chord tone 0 in their hit box.
    Treffer(akkord, 0, akkord.X, oben, akkord.X + breite, unten);
    // The answered vertical extent reaches at least one staff space above and below y.
    return {.HalsX = akkord.X,
            .YKopfFern = y,
            .YKopfNah = y,
            .KopfLinks = akkord.X,
            .KopfRechts = akkord.X + breite,
            .YOben = std::min(oben, y - s),
            .YUnten = std::max(unten, y + s)};
}
