#pragma once
// The logic of the page-format dialog ("Seitenlayout", `TSeitenlayout`):
// the values its controls show, taken from the current layout and the
// composition (`Zeige`), and what its OK button writes back (`Uebernimm`),
// in the dialog's order, through the layout's setters and their limits.
// Lengths are millimetres; the minimum distance between systems is in
// staff spaces.
#include <string>

class TKomposition;

struct TSeitenlayoutWerte {
    int Schieber = 50; // "Notenschriftgröße", -50..200
    bool KeineTaktstriche = false;
    bool AkkordeOben = true;
    int KopfErste = 9, TitelErste = 40, FussErste = 13;
    int KopfSonst = 10, TitelSonst = 20, FussSonst = 10;
    int RandLinks = 12, RandRechts = 10;
    int Mindestsystemabstand = 11; // "Mindestsystemabstand"
    int Blatthoehe = 297, Blattbreite = 210;
    bool Seitenautomatik = true;
    bool TaktzahlManuell = false; // "manuell immer": the bar count below is kept
    int TaktAnzahl = 0;           // "Anzahl Takte pro Zeile", 0..8
    int Format = 0;
    bool AuftaktIstErsterTakt = false;
    int Teilbeschriftung = 2;
    int Komponistanzeige = 0;
    int Seitenzahlposition = 1;
    bool Beidseitig = false, NummerAbErsterSeite = false, Instrumentnamen = true,
         InstrumentnamenNurErstes = false, TitelAufAllenSeiten = true,
         TaktnummerZeilenanfang = true, AkkordeImmer = false, KastenAbStart = false;
    int Notenschrift = 0;
    int NummerAlle = 0; // bar number every N bars, 0 = none
    int ErsteSeitennummer = 1;
};

// The page rectangle of the dialog's preview and its region lines, scaled
// to a preview of the given height (pixels).
struct TSeitenvorschau {
    int Breite = 0, Hoehe = 0;
    int Links = 0, Rechts = 0;         // x of the margins
    int Kopf = 0, Titel = 0, Fuss = 0; // y of the header line, title area end, footer line
};

class TSeitenlayout {
  public:
    static TSeitenlayoutWerte Zeige(TKomposition& komposition);
    static void Uebernimm(TKomposition& komposition, const TSeitenlayoutWerte& werte);

    // "Din A4 (Hochformat)", "Din A4 (Querformat)", "Druckformat übernehmen"
    // (the printer's paper in mm) and the screen button.
    static void DinA4Hochformat(TSeitenlayoutWerte& werte);
    static void DinA4Querformat(TSeitenlayoutWerte& werte);
    static void Druckformat(TSeitenlayoutWerte& werte, int breiteMm, int hoeheMm);
    static void Bildschirmformat(TSeitenlayoutWerte& werte, const TKomposition& komposition);

    // The inch equivalent shown beside a millimetre value ("0.47\"").
    static std::string Zoll(int mm);
    // The preview of page 1 in a box `hoehe` pixels high.
    static TSeitenvorschau Vorschau(const TSeitenlayoutWerte& werte, int hoehe);
};
