#pragma once
// Entries the regrouping pass leaves whole although they cross a beat: the
// notations a reader takes in at a glance.
#include <cstdint>

#include "model/Stimmtakt.h"

// An entry of `wert` ticks starting `versatz` ticks into the bar; `note`
// tells a sounding note from a rest.
bool IstVonGruppenfragmentierungAusgenommen(const TStimmtakt& takt, int32_t versatz, int32_t wert,
                                            bool note);
