#pragma once
// Where rests stand: the whole rest hangs from the fourth line, the half rest
// sits on the middle line, shorter rests are centred on the middle line. On a
// line shared by two voices the upper voice's rests move up and the lower
// voice's down, out of the way of the other voice's notes.
#include <cstdint>

#include "engraving/Hals.h"

enum class TPausenform { Ganze, Halbe, Glyphe };

struct TPausenlage {
    TPausenform Form = TPausenform::Glyphe;
    int Glyphe = 0;   // for Form Glyphe: 17 quarter .. 21 sixty-fourth
    int Position = 0; // the line the rest hangs from (whole), sits on (half) or is centred on
};

TPausenlage BestimmePausenlage(int32_t notenwert, TStimmrolle rolle);
