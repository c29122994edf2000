// Symbol records and the lists made of them: a slice's symbols, its per-voice
// lists and the page text blocks (lists of text symbols).
#include "files/Datensaetze.h"
#include "model/SymbolArten.h"
#include "model/SymbolListenOperationen.h"
#include "model/SymbolLokaleListen.h"

namespace {
constexpr uint8_t KennungSymbol = 'Y';
constexpr uint8_t KennungLokaleListe = 'D';
constexpr uint8_t KennungZusatzbyte = 252;
constexpr int8_t KleinsterGeschriebenerPaarwert = -1;

void SchreibeFeste(TSchreibpuffer& aus, const TSymbolListe& sym) {
    aus.Byte(sym.Art);
    aus.Kennung('o');
    aus.Long(sym.Laenge);
    aus.ShortItem('x', sym.OffsetX);
    aus.ShortItem('y', sym.OffsetY);
    aus.ShortItem('q', sym.ManuellX);
    aus.ShortItem('s', sym.ManuellY);
    aus.ByteItem('r', sym.Platzierung);
    aus.ShortItem('z', sym.Wert);
    aus.ShortItem('i', sym.Typ);
    aus.ByteItem('b', sym.Stimme);
    aus.ByteItem(KennungZusatzbyte, sym.Zusatzbyte1);
    if (sym.Zusatzpaar[0] >= KleinsterGeschriebenerPaarwert) {
        aus.ByteItem('m', sym.Zusatzpaar[0]);
        aus.Byte(sym.Zusatzpaar[1]);
    }
    aus.Flag('t', sym.Zusatzflag1);
    if (sym.Zusatzbyte3 != 0) aus.ByteItem('f', sym.Zusatzbyte3);
    aus.Flag('g', sym.Zusatzflag2);
}

// A part the symbol owns, as a tagged item when it is present.
template <class T>
void SchreibeTeil(TPartiturSchreiber& s, uint8_t tag, const std::unique_ptr<T>& teil,
                  void (*schreibe)(TPartiturSchreiber&, const T&)) {
    if (!teil) return;
    s.Aus.Kennung(tag);
    schreibe(s, *teil);
}

void SchreibeSymbol(TPartiturSchreiber& s, const TSymbolListe& sym) {
    SchreibeFeste(s.Aus, sym);
    SchreibeTeil(s, 'D', sym.Daten, &SchreibeSymboldaten);
    SchreibeTeil(s, 'L', sym.LokaleVerschiebungen, &SchreibeLokalList);
    // The first group is stored only together with the second.
    if (sym.Knoten2) SchreibeTeil(s, 'K', sym.Knoten1, &SchreibeKnotengruppe);
    SchreibeTeil(s, 'V', sym.Knoten2, &SchreibeKnotengruppe);
    SchreibeTeil(s, 'F', sym.Verzierung, &SchreibeVerzFragmentListe);
    s.Aus.Kennung(Datensatzende);
}

template <class T> void LiesTeil(std::unique_ptr<T>& teil, TPartiturLeser& l, void (*lies)(TPartiturLeser&, T&)) {
    teil = std::make_unique<T>();
    lies(l, *teil);
}

// The items of a symbol record; answers whether the i field was read.
bool LiesSymbolItem(TPartiturLeser& l, uint8_t tag, TSymbolListe& sym) {
    TLesepuffer& ein = l.Ein;
    switch (tag) {
    case 'o': sym.Laenge = l.Verdoppelt(ein.Long()); break;
    case 'n': sym.Laenge = l.Verdoppelt(ein.Short()); break; // older form of o
    case 'x': sym.OffsetX = ein.Short(); break;
    case 'y': sym.OffsetY = ein.Short(); break;
    case 'q': sym.ManuellX = ein.Short(); break;
    case 's': sym.ManuellY = ein.Short(); break;
    case 'r': sym.Platzierung = ein.Byte(); break;
    case 'z': sym.Wert = ein.Short(); break;
    case 'i': sym.Typ = ein.Short(); return true;
    case 'h': sym.Typ = ein.Byte(); return true; // older form of i
    case 'b': sym.Stimme = ein.SByte(); break;   // −1: a global symbol
    case KennungZusatzbyte: sym.Zusatzbyte1 = ein.Byte(); break;
    case 'm': {
        const int8_t erster = ein.SByte();
        const int8_t zweiter = ein.SByte();
        // A pair the writer leaves out (first value below -1) reads as absent.
        if (erster >= KleinsterGeschriebenerPaarwert) {
            sym.Zusatzpaar[0] = erster;
            sym.Zusatzpaar[1] = zweiter;
        }
        break;
    }
    case 't': sym.Zusatzflag1 = true; break;
    case 'f': sym.Zusatzbyte3 = ein.Byte(); break;
    case 'g': sym.Zusatzflag2 = true; break;
    case 'D': sym.Daten = LiesSymboldaten(l); break;
    case 'L': LiesTeil(sym.LokaleVerschiebungen, l, &LiesLokalList); break;
    case 'K': LiesTeil(sym.Knoten1, l, &LiesKnotengruppe); break;
    case 'V': LiesTeil(sym.Knoten2, l, &LiesKnotengruppe); break;
    case 'F': LiesTeil(sym.Verzierung, l, &LiesVerzFragmentListe); break;
    default: break;
    }
    return false;
}

std::unique_ptr<TSymbolListe> LiesSymbol(TPartiturLeser& l) {
    auto sym = std::make_unique<TSymbolListe>(l.Ein.Byte());
    bool typGelesen = false;
    l.Datensatz([&](uint8_t tag) { typGelesen |= LiesSymbolItem(l, tag, *sym); });
    // A slur without a type is drawn as the plain slur of type 1.
    if (typGelesen && sym->Art == Symbolart::Bogen && sym->Typ == 0) sym->Typ = 1;
    return sym;
}

bool WirdGespeichert(const TSymbolListe& sym) { return sym.Temporaer == 0; }
} // namespace

// Symbols made for display only (analysis results and the like) are made
// again when needed; stored, they would come back as the user's own.
bool HatGespeicherteSymbole(const TSymbolListe* liste) {
    for (const TSymbolListe* sym = liste; sym; sym = sym->GetNaechstes())
        if (WirdGespeichert(*sym)) return true;
    return false;
}

bool HatGespeicherteSymbole(const TLokalListOFSymbolList& listen) {
    for (int v = 1; v <= Stimmzahl; ++v)
        if (HatGespeicherteSymbole(listen.GetListe(v))) return true;
    return false;
}

void SchreibeSymbolliste(TPartiturSchreiber& s, const TSymbolListe* liste) {
    for (const TSymbolListe* sym = liste; sym; sym = sym->GetNaechstes()) {
        if (!WirdGespeichert(*sym)) continue;
        s.Aus.Kennung(KennungSymbol);
        SchreibeSymbol(s, *sym);
    }
    s.Aus.Kennung(Datensatzende);
}

TSymbolKette LiesSymbolliste(TPartiturLeser& l) {
    TSymbolListenbau bau;
    l.Datensatz([&](uint8_t tag) {
        if (tag == KennungSymbol) bau.Anhaengen(LiesSymbol(l));
    });
    return bau.Fertig();
}

void SchreibeLokaleSymbollisten(TPartiturSchreiber& s, const TLokalListOFSymbolList& listen) {
    for (int v = 1; v <= Stimmzahl; ++v) {
        const TSymbolListe* liste = listen.GetListe(v);
        if (!HatGespeicherteSymbole(liste)) continue;
        s.Aus.Kennung(KennungLokaleListe);
        s.Aus.Byte(v);
        SchreibeSymbolliste(s, liste);
    }
    s.Aus.Kennung(Datensatzende);
}

// Lists of voices outside 1..4 are read and dropped; a voice named twice
// keeps the list read last.
std::unique_ptr<TLokalListOFSymbolList> LiesLokaleSymbollisten(TPartiturLeser& l) {
    auto listen = std::make_unique<TLokalListOFSymbolList>();
    l.Datensatz([&](uint8_t tag) {
        if (tag != KennungLokaleListe) return;
        const int stimme = l.Ein.Byte();
        TSymbolKette liste = LiesSymbolliste(l);
        if (TSymbolKette* ziel = listen->Liste(stimme)) *ziel = std::move(liste);
    });
    if (listen->IstLeer()) return nullptr;
    return listen;
}

// A list holds at least one symbol: an empty block is one text symbol
// without text.
void SchreibeTextblock(TPartiturSchreiber& s, const TTextblock& block) {
    if (HatGespeicherteSymbole(block.GetSymbole())) {
        SchreibeSymbolliste(s, block.GetSymbole());
        return;
    }
    const TSymbolListe leer(Symbolart::Text);
    SchreibeSymbolliste(s, &leer);
}

TTextblock LiesTextblock(TPartiturLeser& l) { return TTextblock(LiesSymbolliste(l)); }
