#pragma once
// The row painter: one staff of one system with everything on it at the x
// positions the spacing gave — staff lines, clef, key and time signature at
// the start, bar lines, and the chords and rests of its voices with beams,
// flags and ties.
#include <optional>
#include <string>
#include <vector>

#include "engraving/Akkordzeichner.h"
#include "engraving/Satzakkord.h"
#include "engraving/Schluessel.h"
#include "engraving/Taktstrich.h"
#include "engraving/Zeilenlage.h"
#include "model/Taktart.h"

class TMGrafik;
class TUrsprungsSymbole;
class TNotenTrefferliste;

struct TSatzTaktstrich {
    int X = 0;
    TTaktstrichArt Art = TTaktstrichArt::Einfach;
};

// A multi-bar rest: the bar from its first slice to the next bar line.
struct TMehrtaktpause {
    int X1 = 0, X2 = 0;
    int Takte = 2;
};

// A bar number shown above the staff, left-aligned at x.
struct TTaktnummer {
    int X = 0;
    int32_t Nummer = 0;
};

// A change of key and/or time signature inside a row, or announced at its
// end before a change at the next system's start.
struct TKopfwechsel {
    int X = 0;                           // where the new signature begins
    int Vorzeichen = 0;                  // > 0 sharps, < 0 flats
    int Vorher = 0;                      // the signature it replaces
    std::optional<Taktart> Taktangabe{}; // a new time signature, if any
};

struct TZeilenInhalt {
    TZeilenlage Lage;
    int XAnfang = 0; // staff start
    int XEnde = 0;   // staff end
    TSchluesselart Schluessel = TSchluesselart::Violin;
    int Vorzeichen = 0;                // key signature: > 0 sharps, < 0 flats
    bool OhneTonart = false;           // the staff is written without key signatures
    int Transposition = 0;             // semitones the staff is written above the sound
    std::optional<Taktart> Taktangabe; // time signature at the start, if shown
    std::vector<Taktart> Taktarten;    // metre of each bar (index TSatzAkkord::Takt)
    std::vector<TSatzTaktstrich> Taktstriche;
    std::vector<TKopfwechsel> Kopfwechsel; // signature changes inside the row
    std::optional<TKopfwechsel> Vorschau;  // courtesy signatures after the last bar line
    bool WiederholungAmAnfang = false;     // the first bar opens a repeat
    int Block = 0;                         // block of the system definition, 0 without one
    bool Akkolade = false;                 // the block is braced rather than bracketed
    // Where the bar lines end: the next staff's top when they run through
    // the block, else (0) the staff's bottom line.
    int TaktstrichUnten = 0;
    std::string Beschriftung; // label before the staff, empty for none
    std::vector<int> Stimmen; // the voices on this staff
    std::vector<TMehrtaktpause> Mehrtaktpausen;
    std::vector<TTaktnummer> Taktnummern; // drawn over a system's top staff
    std::vector<TSatzAkkord> Akkorde;     // in time order per voice

    int StrichUnten() const { return TaktstrichUnten > 0 ? TaktstrichUnten : Lage.YUnten(); }
};

class TZeilenmaler {
  public:
    TZeilenmaler(TMGrafik& maler, const TUrsprungsSymbole& tabelle, TNotenTrefferliste* treffer)
        : maler_(maler), tabelle_(tabelle), treffer_(treffer) {}

    // Answers where each chord of inhalt.Akkorde was drawn, in that order.
    std::vector<TGezeichneterAkkord> Zeichne(const TZeilenInhalt& inhalt);

    // Where the first note may stand: right of clef, key and time signature.
    int KopfEnde(const TZeilenInhalt& inhalt) const;

  private:
    int ZeichneZeilenkopf(const TZeilenInhalt& inhalt);
    void ZeichneSchluessel(int x, const TZeilenInhalt& inhalt);
    // The key signature from x on; answers the x after it.
    int ZeichneTonart(int x, const TZeilenInhalt& inhalt, int vorzeichen);
    // The naturals cancelling what the new key drops, the new key, then the
    // new time signature.
    void ZeichneKopfwechsel(const TZeilenInhalt& inhalt, const TKopfwechsel& wechsel);
    int Vorzeichenschritt(int glyphe) const;
    std::vector<TGezeichneterAkkord> ZeichneAkkorde(const TZeilenInhalt& inhalt);
    void ZeichneTupletts(const TZeilenInhalt& inhalt, const std::vector<int>& folge,
                         const std::vector<TGezeichneterAkkord>& gezeichnet,
                         const std::vector<int>& balken);

    TMGrafik& maler_;
    const TUrsprungsSymbole& tabelle_;
    TNotenTrefferliste* treffer_;
};
