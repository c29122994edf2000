#pragma once
// Draws one chord or rest onto a staff: ledger lines, heads (seconds on both
// sides of the stem), accidentals in columns left of the chord, dots in the
// spaces, and stem and flags unless a beam draws them. Records a click box
// for every head and rest.
#include <optional>
#include <vector>

#include "engraving/Hals.h"
#include "engraving/Kopfbild.h"
#include "engraving/Satzakkord.h"
#include "engraving/Zeilenlage.h"

class TCanvas;
class TMGrafik;
class TUrsprungsSymbole;
class TNotenTrefferliste;

// What beams and ties need to know of a drawn chord.
struct TGezeichneterAkkord {
    THalsrichtung Richtung = THalsrichtung::Auf;
    int HalsX = 0;
    int YKopfFern = 0; // the head where the stem starts
    int YKopfNah = 0;  // the head at the stem's end side
    int KopfLinks = 0;
    int KopfRechts = 0;
    bool HatHals = false;
    int YOben = 0;  // the chord's highest ink: head, stem end or mark
    int YUnten = 0; // its lowest
};

// The glyphs that write an accidental code, left to right; none for 0.
std::vector<int> Vorzeichenglyphen(int code);

class TAkkordzeichner {
  public:
    TAkkordzeichner(TMGrafik& maler, const TUrsprungsSymbole& tabelle, TNotenTrefferliste* treffer)
        : maler_(maler), tabelle_(tabelle), treffer_(treffer) {}

    // `richtung`: the direction a beam group chose; `mitHals`: false when the
    // beam draws stem and beams.
    TGezeichneterAkkord Zeichne(const TSatzAkkord& akkord, const TZeilenlage& lage,
                                std::optional<THalsrichtung> richtung = std::nullopt,
                                bool mitHals = true);

    // The direction the chord's stem takes by itself, or as the user fixed it.
    static THalsrichtung Richtung(const TSatzAkkord& akkord);
    int Kopfglyphe(int32_t notenwert) const;
    int Kopfbreite(int32_t notenwert) const;

  private:
    TGezeichneterAkkord ZeichnePause(const TSatzAkkord& akkord, const TZeilenlage& lage);
    // Answers the left edge of the accidentals (kopfLinks without any).
    int ZeichneVorzeichen(const TSatzAkkord& akkord, const TZeilenlage& lage, int kopfLinks);
    void ZeichnePunkte(int32_t notenwert, TStimmrolle rolle, const TZeilenlage& lage, int x,
                       const std::vector<int>& positionen);
    void ZeichneFahnen(int32_t notenwert, THalsrichtung richtung, int x, int y);
    // `halsLinks`: which side of the box the stem touches; none without a stem.
    void ZeichneKopf(const TKopfbild& bild, int links, int breite, int y,
                     std::optional<bool> halsLinks);
    void ZeichneKlammer(TCanvas& canvas, int x, int y, int s, int seite);
    void Treffer(const TSatzAkkord& akkord, int akkordton, int links, int oben, int rechts,
                 int unten);

    TMGrafik& maler_;
    const TUrsprungsSymbole& tabelle_;
    TNotenTrefferliste* treffer_;
};
