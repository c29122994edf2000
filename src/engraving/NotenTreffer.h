#pragma once
// Where every note head of a page was drawn, so that a click can be resolved
// to the note under it: its slice, voice, staff line, chord tone and grace
// note.
#include <optional>
#include <vector>

class T_PS;

struct TNotenTreffer {
    int Links = 0, Oben = 0, Rechts = 0, Unten = 0;
    T_PS* Slice = nullptr;
    int Stimme = 0;
    int Zeile = 0;      // staff line of the system
    int Akkordton = 0;  // 0 the note, k the k-th appended chord tone
    int Verzierung = 0; // 0 the note, k the k-th grace note of its chain
};

class TNotenTrefferliste {
  public:
    void Leeren() { treffer_.clear(); }
    void Eintragen(const TNotenTreffer& treffer) { treffer_.push_back(treffer); }
    // The note whose box holds the point; where boxes overlap, the one whose
    // centre is nearest.
    std::optional<TNotenTreffer> Finde(int x, int y) const;
    const std::vector<TNotenTreffer>& Alle() const { return treffer_; }

  private:
    std::vector<TNotenTreffer> treffer_;
};
