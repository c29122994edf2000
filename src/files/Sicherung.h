#pragma once
// A range snapshot for undo: whole bars of the score copied before an edit,
// with the slices of the live score around them. The boundary slices that
// do not lie on the eighth-note grid are locked (use count) while the
// snapshot exists, so that the edit cannot delete them; the locks are
// released when the snapshot is freed.
#include <array>
#include <cstdint>
#include <vector>

#include "files/Ablage.h"

class TKomposition;

class TSicherung : public TAblage {
  public:
    explicit TSicherung(TKomposition& k) : komposition_(k) {}
    ~TSicherung() override;

    // Widens from..to to whole bars (from the bar start of `von` to the
    // bar end of `bis`), and further over every note tied across those
    // edges (from the bar where it begins to the bar where it ends), copies
    // them and records and locks the boundary slices. Nothing is copied when
    // the range is empty.
    void LegeAb(T_PS* von, T_PS* bis, int art, int anzSpuren, T_PS* cursor);
    // A mode record: the cursor slice and the value to report on undo.
    void LegeModusAb(int32_t wert, T_PS* cursor);

    T_PS* GetBereichsanfang() const { return rand_[Anfang]; }
    T_PS* GetBereichsende() const { return rand_[Danach]; } // the slice after the range
    T_PS* GetCursor() const { return rand_[Cursor]; }
    // Ticks from the range start to the cursor slice; −1 when the cursor
    // lay outside the range.
    int64_t GetCursorabstand() const { return cursorabstand_; }
    TKomposition& GetKomposition() const { return komposition_; }
    // The live slices the copy was taken from, in order; only compared,
    // never followed, since the edit may have freed them (and a new slice
    // may since have taken a freed one's address).
    const std::vector<const T_PS*>& GetHerkunft() const { return herkunft_; }

    // Releases the locks now (the snapshot is being used up).
    void GibFrei();

  private:
    enum Randslice : size_t { Anfang = 0, Danach = 1, Cursor = 2 };
    void Halte(Randslice welcher, T_PS* s);

    TKomposition& komposition_;
    std::array<T_PS*, 3> rand_{};
    std::array<bool, 3> gesperrt_{};
    int64_t cursorabstand_ = -1;
    std::vector<const T_PS*> herkunft_;
};
