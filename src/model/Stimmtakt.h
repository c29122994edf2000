#pragma once
// One bar as one voice counts it: the voice's time signature there (its
// counter time signature when it has one), the ratio between that and the
// bar's ticks, and beat-group tests by tick offset from the bar start.
#include <cstdint>

#include "model/Slice.h"

class TStimmtakt {
  public:
    // taktanfang must be a bar start.
    TStimmtakt(const T_PS* taktanfang, int v);

    // Ticks of the bar: its slices up to the next bar start, without a spare
    // slice (the slices of a new bar may differ from what the metre says, for
    // denominators beyond 8).
    int32_t Dauer() const { return dauer_; }
    // The offset (ticks from the bar start) starts a beat group of the voice;
    // the end of the bar counts as the next bar's start, and an offset beyond
    // it is tested on the groups of the bars that follow.
    bool Gruppenbeginn(int64_t versatz) const;
    // Ticks of a nominal value of the voice (nominal × q ÷ p) and back.
    int32_t InTicks(int64_t nominal) const;
    int32_t Nominal(int64_t ticks) const;
    bool OhneUmrechnung() const { return p_ == q_; }
    // The voice's time signature marks a bar of free length.
    bool IstFreitakt() const;
    // The bar is grouped in threes of eighths (6/8, 9/8, 12/8 ...).
    bool InDreiAchteln() const;
    // The voice has a counter time signature in this bar.
    bool HatEigeneTaktart() const { return eigene_; }

  private:
    const T_PS* folgetakt_ = nullptr; // the next bar start, none in the last bar
    int v_ = 0;
    const TTaktInfo* bezug_ = nullptr; // the time signature the voice counts in
    int32_t dauer_ = 0;
    int p_ = 1, q_ = 1;
    bool eigene_ = false;
};

// The ticks of the bar that starts at taktanfang, as its slices give them.
int32_t Taktlaenge(const T_PS* taktanfang);

// The voice holds a rest over the whole bar that starts at taktanfang.
bool HatGanztaktpause(const T_PS* taktanfang, int v);
