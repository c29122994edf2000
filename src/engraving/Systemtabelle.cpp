#include "engraving/Systemtabelle.h"

#include "model/Slice.h"

namespace {
const Systemzeile LeereSystemzeile{};
}

const Systemzeile& TSystemtabelle::GetSystem(int i) const {
    if (i < 1 || static_cast<size_t>(i) >= systeme_.size()) return LeereSystemzeile;
    return systeme_[static_cast<size_t>(i)];
}

Systemzeile& TSystemtabelle::System(int i) {
    // A stray number lands on an entry of its own instead of outside the table.
    if (i < 1) return verworfen_ = Systemzeile{};
    if (static_cast<size_t>(i) >= systeme_.size()) systeme_.resize(static_cast<size_t>(i) + 1);
    return systeme_[static_cast<size_t>(i)];
}

T_PS* TSystemtabelle::GetSeitenanfang(int p) const {
    if (p < 1 || static_cast<size_t>(p) >= seitenanfaenge_.size()) return nullptr;
    return seitenanfaenge_[static_cast<size_t>(p)];
}

void TSystemtabelle::SetSeitenanfang(int p, T_PS* s) {
    if (p < 1) return;
    if (static_cast<size_t>(p) >= seitenanfaenge_.size())
        seitenanfaenge_.resize(static_cast<size_t>(p) + 1, nullptr);
    seitenanfaenge_[static_cast<size_t>(p)] = s;
}

// The systems' pages rise with their numbers, so a page's ends are found by
// halving (long scores have thousands of systems).
int TSystemtabelle::ErstesSystemNachSeite(int p) const {
    int von = 1, bis = Systemzahl + 1;
    while (von < bis) {
        const int mitte = von + (bis - von) / 2;
        if (GetSystem(mitte).Seite <= p)
            von = mitte + 1;
        else
            bis = mitte;
    }
    return von;
}

int TSystemtabelle::GetErstesSystem(int p) const {
    const int i = ErstesSystemNachSeite(p - 1);
    return i <= Systemzahl && GetSystem(i).Seite == p ? i : 0;
}

int TSystemtabelle::GetLetztesSystem(int p) const {
    const int i = ErstesSystemNachSeite(p) - 1;
    return i >= 1 && GetSystem(i).Seite == p ? i : 0;
}

int TSystemtabelle::GetSystemVon(const T_PS* s) const {
    const int zeile = GetLayoutZeile(s);
    return (zeile >= 1 && zeile <= Systemzahl) ? zeile : 0;
}
