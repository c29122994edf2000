#pragma once
// The entry state shared by all score windows: the current note value, the
// one-shot dots, chord mode. The current value itself never changes through
// a dot; the dot only scales the value handed to the next entry, so the value
// comes back exactly after the entry whatever it was.
#include <cstdint>

#include "model/Zeit.h"

class TEingabezustand {
  public:
    int32_t GetNotenwert() const { return wert_; }
    void SetNotenwert(int32_t wert) { wert_ = wert; }

    // The next entry is dotted (× 3/2).
    void Punkt();
    // The next entry is double-dotted (× 7/4); only for values above 840.
    void Doppelpunkt();
    // The next entry is dotted and the one after it halved.
    void PunktPaar();

    // The value of the next entry with its one-shot dots.
    int32_t WertFuerEingabe() const;
    // An entry was made: a dot has been used up.
    void NachEingabe();

    bool GetAkkordmodus() const { return akkordmodus_; }
    void AkkordmodusUmschalten() { akkordmodus_ = !akkordmodus_; }

  private:
    enum class TPunkt { Ohne, Einfach, Doppelt, PaarErste, PaarZweite };

    int32_t wert_ = Ticks::Viertel;
    TPunkt punkt_ = TPunkt::Ohne;
    bool akkordmodus_ = false;
};
