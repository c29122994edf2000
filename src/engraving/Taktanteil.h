#pragma once
// How much of a note a bar shows, piece by piece. A note is shown in the
// pieces its voice writes it in (Notationsstuecke): tied pieces where the
// regrouping along the beat groups cuts it, and up to the bar line and tied
// on when it runs over one, its rest then shown at the next bar start. A
// boundary that the slices have inside such a piece — a split made for
// another voice — is no tie: the piece is drawn once, at its first slice.
#include <cstdint>
#include <map>

class T_PS;
class TNote;

struct TTaktanteil {
    const TNote* Note = nullptr; // none: the voice shows nothing here
    int32_t Wert = 0;            // value shown by this piece (ticks)
    bool LaeuftWeiter = false;   // the note goes on in a tied piece after this one
};

// What voice `stimme` shows at each slice of the bar that starts at
// `taktanfang`; slices that show nothing are left out.
std::map<const T_PS*, TTaktanteil> Taktanteile(const T_PS& taktanfang, int stimme);

TTaktanteil TaktanteilBei(const T_PS& slice, int stimme);

// Reads one voice slice by slice, working each bar out once.
class TTaktanteilLeser {
  public:
    explicit TTaktanteilLeser(int stimme) : stimme_(stimme) {}
    TTaktanteil Bei(const T_PS& slice);

  private:
    int stimme_;
    const T_PS* takt_ = nullptr;
    std::map<const T_PS*, TTaktanteil> anteile_;
};
