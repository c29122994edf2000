// The harmony record of a slice with the chord and function records inside
// it. Only the defined and the global chord are stored; the others are the
// analysis' and are computed again.
#include "files/Datensaetze.h"
#include "model/Harmonie.h"
#include "theory/Tonklassenmenge.h"

namespace {
constexpr uint8_t KennungFunktion = 'F';
constexpr uint8_t KennungAlteriert = '1';

// A scale number outside the table stands for none, on both sides, so that
// reading and saving a file again leaves it as it was.
int GueltigeSkala(int skala) {
    return skala >= 0 && skala <= TFunktion::GroessteSkala ? skala : 0;
}

void SchreibeFunktion(TSchreibpuffer& aus, const TFunktion* f) {
    if (f) {
        aus.ByteItem('n', GueltigeSkala(f->Skala));
        aus.ByteItem('d', GueltigeSkala(f->ExpliziteSkala));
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
        case 'n':
            f->Skala = static_cast<int16_t>(GueltigeSkala(l.Ein.Byte()));
            break;
        case 'd':
            f->ExpliziteSkala = static_cast<int16_t>(GueltigeSkala(l.Ein.Byte()));
            break;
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
    aus.Word(SetzeAlsZahl(a.Muster));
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
        case 'a':
            a->Muster = ZahlAlsSet(static_cast<uint16_t>(l.Ein.Word()));
            break;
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
