#pragma once
// Page balancing (`TSeitenUmbruch`): with the page layout automatic on, the
// systems are spread over the pages so that the last page is not left with
// far fewer systems than the page before it.
#include <vector>

class TSystemtabelle;

class TSeitenUmbruch {
  public:
    void Init();
    // Redistributes the systems of the table over the pages from page
    // `startseite` on and renumbers the systems' pages; answers the page
    // count + 1.
    int MacheSeitenumbruch(TSystemtabelle& tabelle, int startseite);

    int GetAnzSystemeAufSeite(int seite) const;

  private:
    void ZaehleSysteme(const TSystemtabelle& tabelle);
    void GleicheLetzteSeiteAus(int startseite);
    void Nummeriere(TSystemtabelle& tabelle) const;

    std::vector<int> anzahl_;  // systems per page [1..seitenzahl_]
    std::vector<int> maximum_; // most systems a page may take
    int seitenzahl_ = 0;
    int systemzahl_ = 0;
};
