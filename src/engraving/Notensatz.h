#pragma once
// The whole layout after loading or after an edit: the space requirement
// pass over the stretch that changed, then the system loop over the piece.
#include "engraving/Systemschleife.h"

class TKomposition;
class TSystemtabelle;
class T_PS;

// Lays out the whole composition: space requirement of every bar, then all
// systems from system 1 and page 1.
void BerechneLayout(TKomposition& komposition, TSystemtabelle& tabelle,
                    const TLayoutAnlass& anlass = {});

// After an edit at slice `geaendert`: the space requirement of `taktzahl`
// bars from the bar before it is recomputed, then the systems again.
void AktualisiereLayout(TKomposition& komposition, TSystemtabelle& tabelle, T_PS* geaendert,
                        int taktzahl = 2, const TLayoutAnlass& anlass = {});
