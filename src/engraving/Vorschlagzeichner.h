#pragma once
// Draws the grace notes of a chord small, at cue size: heads with their
// ledger lines and accidentals, stems up (down for the lower voice of a
// shared staff), a lone grace note with its flags, several beamed together.
// Those before the chord stand in the room the spacing kept in front of it,
// those after it in the room kept behind it. Records a click box for every
// head.
#include <vector>

#include "engraving/Satzakkord.h"
#include "engraving/Zeilenlage.h"

class TMGrafik;
class TUrsprungsSymbole;
class TNotenTrefferliste;

class TVorschlagzeichner {
  public:
    TVorschlagzeichner(TMGrafik& maler, const TUrsprungsSymbole& tabelle,
                       TNotenTrefferliste* treffer)
        : maler_(maler), tabelle_(tabelle), treffer_(treffer) {}

    // The grace notes before the chord, the last one ending left of `rechts`.
    void ZeichneVor(const TSatzAkkord& akkord, const TZeilenlage& lage, int rechts);
    // The grace notes after the chord, the first one starting at `links`.
    void ZeichneNach(const TSatzAkkord& akkord, const TZeilenlage& lage, int links);

  private:
    struct TKleinerKopf {
        int Links = 0;
        int HalsX = 0;
        int YFern = 0; // the head where the stem starts
        int YNah = 0;  // the head at the stem's end side
    };
    // Draws the notes with their heads' left edges at `links`; `ersteNummer`
    // is the chain number of the first one.
    void ZeichneGruppe(const TSatzAkkord& akkord, const std::vector<TSatzVorschlag>& gruppe,
                       const std::vector<int>& links, int ersteNummer, const TZeilenlage& lage);
    TKleinerKopf ZeichneKoepfe(const TSatzAkkord& akkord, const TSatzVorschlag& note, int links,
                               bool auf, int nummer, const TZeilenlage& lage);
    void ZeichneVorzeichen(const TSatzVorschlag& note, int kopfLinks, const TZeilenlage& lage);
    void ZeichneEinzeln(const TKleinerKopf& kopf, int32_t notenwert, bool auf);
    void ZeichneBalkengruppe(const std::vector<TKleinerKopf>& koepfe,
                             const std::vector<TSatzVorschlag>& gruppe, bool auf);
    int Kopfglyphe(int32_t notenwert) const;
    int Vorzeichenbreite(const TSatzVorschlag& note) const;

    TMGrafik& maler_;
    const TUrsprungsSymbole& tabelle_;
    TNotenTrefferliste* treffer_;
};
