#include "engraving/Systemtabelle.h"

#include "model/Slice.h"

namespace {
const Systemzeile LeereSystemzeile{};
}

const Systemzeile& TSystemtabelle::GetSystem(int i) const {
    if (i < 1 || i > MaxSysteme + 1) return LeereSystemzeile;
    return systeme_[static_cast<size_t>(i)];
}

Systemzeile& TSystemtabelle::System(int i) {
    // Callers keep i inside the table; a stray number lands on the spare
    // entry behind the last system instead of outside the array.
    if (i < 1 || i > MaxSysteme + 1) i = MaxSysteme + 1;
    return systeme_[static_cast<size_t>(i)];
}

T_PS* TSystemtabelle::GetSeitenanfang(int p) const {
    if (p < 1 || p > MaxSeiten) return nullptr;
    return seitenanfaenge_[static_cast<size_t>(p)];
}

void TSystemtabelle::SetSeitenanfang(int p, T_PS* s) {
    if (p >= 1 && p <= MaxSeiten) seitenanfaenge_[static_cast<size_t>(p)] = s;
}

int TSystemtabelle::GetErstesSystem(int p) const {
    for (int i = 1; i <= Systemzahl; ++i)
        if (GetSystem(i).Seite == p) return i;
    return 0;
}

int TSystemtabelle::GetLetztesSystem(int p) const {
    for (int i = Systemzahl; i >= 1; --i)
        if (GetSystem(i).Seite == p) return i;
    return 0;
}

int TSystemtabelle::GetSystemVon(const T_PS* s) const {
    const int zeile = GetLayoutZeile(s);
    return (zeile >= 1 && zeile <= Systemzahl) ? zeile : 0;
}
