// The symbol data record: a chain nested through N, each record's tail items
// (p, j, k) following the records nested in it. Writer and reader walk the
// chain with a list of the open records instead of recursing, so a text of
// any number of lines needs no deep stack.
#include <vector>

#include "files/Datensaetze.h"
#include "model/SymbolDaten.h"

namespace {
constexpr uint8_t KennungNaechste = 'N';

void SchreibeKopfteil(TSchreibpuffer& aus, const TSymboldata& d) {
    aus.ByteItem('g', d.StilG1);
    aus.ByteItem('e', d.StilE);
    aus.ByteItem('s', d.Groesse1);
    aus.ByteItem('i', d.StilI);
    aus.TextItem('t', d.Text);
    aus.ByteItem('u', d.StilU);
    aus.Flag('x', d.FlagX);
    aus.Flag('y', d.FlagY);
    aus.TextItem('f', d.GetSchriftname());
}

void SchreibeSchlussteil(TSchreibpuffer& aus, const TSymboldata& d) {
    aus.Flag('p', d.FlagP);
    if (d.StilJ != 0) aus.ByteItem('j', d.StilJ);
    if (d.StilK != 0) aus.ByteItem('k', d.StilK);
    aus.Kennung(Datensatzende);
}

// One item of the record d other than N.
void LiesItem(TLesepuffer& ein, uint8_t tag, TSymboldata& d) {
    switch (tag) {
    case 'g': d.StilG1 = d.StilG2 = ein.SByte(); break;
    case 'e': d.StilE = ein.SByte(); break;
    case 's': d.Groesse1 = d.Groesse2 = ein.SByte(); break;
    case 'i': d.StilI = ein.SByte(); break;
    case 't': d.Text = ein.Text(); break;
    case 'u': d.StilU = ein.Byte(); break;
    case 'x': d.FlagX = true; break;
    case 'y': d.FlagY = true; break;
    case 'f': d.SetSchriftname(ein.Text()); break;
    case 'p': d.FlagP = true; break;
    case 'j': d.StilJ = ein.SByte(); break;
    case 'k': d.StilK = ein.SByte(); break;
    default: break;
    }
}
} // namespace

void SchreibeSymboldaten(TPartiturSchreiber& s, const TSymboldata& daten) {
    std::vector<const TSymboldata*> offen;
    for (const TSymboldata* d = &daten; d; d = d->GetNaechste()) {
        if (d != &daten) s.Aus.Kennung(KennungNaechste);
        SchreibeKopfteil(s.Aus, *d);
        offen.push_back(d);
    }
    for (auto d = offen.rbegin(); d != offen.rend(); ++d) SchreibeSchlussteil(s.Aus, **d);
}

std::unique_ptr<TSymboldata> LiesSymboldaten(TPartiturLeser& l) {
    auto kopf = std::make_unique<TSymboldata>();
    std::vector<TSymboldata*> offen{kopf.get()};
    // Every N adds a line at the end of the chain, wherever it stands.
    TSymboldata* ende = kopf.get();
    while (!offen.empty() && !l.Ein.Ende()) {
        const uint8_t tag = l.Ein.Byte();
        if (tag == Datensatzende) {
            offen.pop_back();
        } else if (tag == KennungNaechste) {
            ende = ende->HaengeAn(std::make_unique<TSymboldata>());
            offen.push_back(ende);
        } else {
            LiesItem(l.Ein, tag, *offen.back());
        }
    }
    return kopf;
}
