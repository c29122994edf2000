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

void SchreibeShort(TSchreibpuffer& aus, uint8_t tag, int32_t wert) {
    aus.Kennung(tag);
    aus.Short(wert);
}

void SchreibeByte(TSchreibpuffer& aus, uint8_t tag, int wert) {
    aus.Kennung(tag);
    aus.Byte(wert);
}

void SchreibeFeste(TSchreibpuffer& aus, const TSymbolListe& sym) {
    aus.Byte(sym.Art);
    aus.Kennung('o');
    aus.Long(sym.Laenge);
    SchreibeShort(aus, 'x', sym.OffsetX);
    SchreibeShort(aus, 'y', sym.OffsetY);
    SchreibeShort(aus, 'q', sym.ManuellX);
    SchreibeShort(aus, 's', sym.ManuellY);
    SchreibeByte(aus, 'r', sym.Platzierung);
    SchreibeShort(aus, 'z', sym.Wert);
    SchreibeShort(aus, 'i', sym.Typ);
    SchreibeByte(aus, 'b', sym.Stimme);
    SchreibeByte(aus, KennungZusatzbyte, sym.Zusatzbyte1);
    if (sym.Zusatzpaar[0] >= KleinsterGeschriebenerPaarwert) {
        aus.Kennung('m');
        aus.Byte(sym.Zusatzpaar[0]);
        aus.Byte(sym.Zusatzpaar[1]);
    }
    if (sym.Zusatzflag1) aus.Kennung('t');
    if (sym.Zusatzbyte3 != 0) SchreibeByte(aus, 'f', sym.Zusatzbyte3);
    if (sym.Zusatzflag2) aus.Kennung('g');
}

void SchreibeSymbol(TPartiturSchreiber& s, const TSymbolListe& sym) {
    SchreibeFeste(s.Aus, sym);
    if (sym.Daten) {
        s.Aus.Kennung('D');
        SchreibeSymboldaten(s, *sym.Daten);
    }
    if (sym.LokaleVerschiebungen) {
        s.Aus.Kennung('L');
        SchreibeLokalList(s, *sym.LokaleVerschiebungen);
    }
    if (sym.Knoten1 && sym.Knoten2) {
        s.Aus.Kennung('K');
        SchreibeKnotengruppe(s, *sym.Knoten1);
    }
    if (sym.Knoten2) {
        s.Aus.Kennung('V');
        SchreibeKnotengruppe(s, *sym.Knoten2);
    }
    if (sym.Verzierung) {
        s.Aus.Kennung('F');
        SchreibeVerzFragmentListe(s, *sym.Verzierung);
    }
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
    case 'm':
        sym.Zusatzpaar[0] = ein.SByte();
        sym.Zusatzpaar[1] = ein.SByte();
        break;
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

} // namespace

void SchreibeSymbolliste(TPartiturSchreiber& s, const TSymbolListe* liste) {
    for (const TSymbolListe* sym = liste; sym; sym = sym->GetNaechstes()) {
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
        if (!liste) continue;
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
    if (block.GetSymbole()) {
        SchreibeSymbolliste(s, block.GetSymbole());
        return;
    }
    const TSymbolListe leer(Symbolart::Text);
    SchreibeSymbolliste(s, &leer);
}

TTextblock LiesTextblock(TPartiturLeser& l) { return TTextblock(LiesSymbolliste(l)); }
