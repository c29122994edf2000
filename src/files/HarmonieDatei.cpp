// The harmony record of a slice with the chord and function records inside
// it. Only the defined and the global chord are stored; the others are the
// analysis' and are computed again.
#include "files/Datensaetze.h"
#include "model/Harmonie.h"

namespace {
constexpr uint8_t KennungFunktion = 'F';
constexpr uint8_t KennungAlteriert = '1';

int GespeicherteSkala(int16_t skala) {
    return skala >= 0 && skala <= TFunktion::GroessteSkala ? skala : 0;
}

// Bit i of the pattern (the interval i) is stored as bit 15 − i.
uint16_t Gespiegelt(uint16_t muster) {
    uint16_t ergebnis = 0;
    for (int bit = 0; bit < 16; ++bit)
        if (muster & (1u << bit)) ergebnis |= static_cast<uint16_t>(1u << (15 - bit));
    return ergebnis;
}

void SchreibeFunktion(TSchreibpuffer& aus, const TFunktion* f) {
    if (f) {
        aus.ByteItem('n', GespeicherteSkala(f->Skala));
        aus.ByteItem('d', GespeicherteSkala(f->ExpliziteSkala));
        aus.ByteItem('s', f->Stufe);
        aus.ByteItem('t', f->Tonika);
        aus.ByteItem('g', f->Tongeschlecht);
        aus.Flag('u', f->NichtBeruecksichtigt != 0);
    }
    aus.Kennung(Datensatzende);
}

// A record that ends at once stands for a missing function.
std::unique_ptr<TFunktion> LiesFunktion(TPartiturLeser& l) {
    auto f = std::make_unique<TFunktion>();
    bool leer = true;
    l.Datensatz([&](uint8_t tag) {
        leer = false;
        switch (tag) {
        case 'n': f->Skala = l.Ein.Byte(); break;
        case 'd': f->ExpliziteSkala = l.Ein.Byte(); break;
        case 's': f->Stufe = l.Ein.Byte(); break;
        case 't': f->Tonika = l.Ein.Byte(); break;
        case 'g': f->Tongeschlecht = l.Ein.Byte(); break;
        case 'u': f->NichtBeruecksichtigt = 1; break;
        default: break;
        }
    });
    if (leer) return nullptr;
    return f;
}

void SchreibeAkkord(TSchreibpuffer& aus, const TAkkord& a) {
    aus.ByteItem('t', a.Grundton);
    aus.ByteItem('u', a.ZweiterGrundton);
    aus.ByteItem('b', a.Bass);
    aus.ByteItem('d', a.Namensart);
    aus.ByteItem('z', a.Schreibweise);
    aus.Flag('f', a.FesteSchreibweise != 0);
    for (int nr = 1; nr <= TAkkord::AnzFunktionen; ++nr) {
        aus.Kennung(KennungFunktion);
        SchreibeFunktion(aus, a.GetFunktion(nr));
    }
    aus.Kennung('a');
    aus.Word(Gespiegelt(a.Muster));
    aus.Flag(KennungAlteriert, (a.Flags & TAkkord::FlagAlteriert) != 0);
    aus.Kennung(Datensatzende);
}

// F items beyond the second are read and dropped.
std::unique_ptr<TAkkord> LiesAkkord(TPartiturLeser& l) {
    auto a = std::make_unique<TAkkord>();
    int funktionen = 0;
    l.Datensatz([&](uint8_t tag) {
        switch (tag) {
        case 't': a->Grundton = l.Ein.Byte(); break;
        case 'u': a->ZweiterGrundton = l.Ein.Byte(); break;
        case 'b': a->Bass = l.Ein.Byte(); break;
        case 'd': a->Namensart = l.Ein.Byte(); break;
        case 'z': a->Schreibweise = l.Ein.Byte(); break;
        case 'f': a->FesteSchreibweise = 1; break;
        case KennungFunktion: a->SetFunktion(++funktionen, LiesFunktion(l)); break;
        case 'a': a->Muster = Gespiegelt(static_cast<uint16_t>(l.Ein.Word())); break;
        case KennungAlteriert: a->Flags |= TAkkord::FlagAlteriert; break;
        default: break;
        }
    });
    return a;
}
} // namespace

void SchreibeHarmonie(TPartiturSchreiber& s, const THarmonie& h) {
    if (h.DefinierterAkkord) {
        s.Aus.Kennung('D');
        SchreibeAkkord(s.Aus, *h.DefinierterAkkord);
    }
    if (h.GlobalerAkkord) {
        s.Aus.Kennung('G');
        SchreibeAkkord(s.Aus, *h.GlobalerAkkord);
    }
    s.Aus.Kennung(Datensatzende);
}

std::unique_ptr<THarmonie> LiesHarmonie(TPartiturLeser& l) {
    auto h = std::make_unique<THarmonie>();
    l.Datensatz([&](uint8_t tag) {
        if (tag == 'D') h->DefinierterAkkord = LiesAkkord(l);
        else if (tag == 'G') h->GlobalerAkkord = LiesAkkord(l);
    });
    return h;
}
