// A run of slice records: the slice section of the score file, also the
// body of clipboard and pattern files.
#include "files/Datensaetze.h"

namespace {
constexpr uint8_t KennungSlices = 'S';
constexpr uint8_t KennungSlice = 'P';
constexpr uint8_t Abschluss = ')';
} // namespace

void SchreibeSliceKette(TPartiturSchreiber& s, const T_PS* kopf) {
    s.Aus.Kennung(KennungSlices);
    for (const T_PS* slice = kopf; slice; slice = slice->Nachfolger()) {
        s.Aus.Kennung(KennungSlice);
        SchreibeSlice(s, *slice);
    }
    s.Aus.Kennung(Abschluss);
}

std::unique_ptr<T_PS> LiesSliceKette(TPartiturLeser& l) {
    if (l.Ein.Byte() != KennungSlice) throw EBriskoFormatException("kein P nach S");
    auto kopf = std::make_unique<T_PS>();
    T_PS* ende = kopf.get();
    for (bool weiter = true; weiter;) {
        LiesSlice(l, *ende, ende->Vorgaenger());
        weiter = !l.Ein.Ende() && l.Ein.Byte() == KennungSlice;
        if (weiter) {
            ende->HaengeAn(std::make_unique<T_PS>());
            ende = ende->Nachfolger();
        }
    }
    return kopf;
}
