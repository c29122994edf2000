#pragma once
// Which accidentals a bar shows: a note shows one when its alteration differs
// from what is in force on its line or space — the key signature, or an
// accidental earlier in the same bar at the same position. A natural cancels.
#include <map>

class TTaktvorzeichen {
  public:
    // vorzeichen: > 0 sharps, < 0 flats.
    explicit TTaktvorzeichen(int vorzeichen) : vorzeichen_(vorzeichen) {}

    // Starts a new bar: only the key signature is in force.
    void NeuerTakt() { imTakt_.clear(); }
    // The accidental code to show for a note at the staff position with the
    // step (C..B = 0..6) and alteration; 0 when none is needed. Remembers it.
    int Zeige(int position, int stufe, int alteration);

    // The alteration the key signature gives a step.
    int Tonartalteration(int stufe) const;

  private:
    int vorzeichen_;
    std::map<int, int> imTakt_; // staff position → alteration in force
};
