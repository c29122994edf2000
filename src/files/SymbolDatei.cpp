// Symbol records. The page text blocks are lists of text symbols, one per
// line. The other symbol records (slice symbols, local lists, harmony) are
// read over item by item so that the rest of the file reads; the program
// keeps nothing of them yet.
#include "files/Datensaetze.h"
#include "model/VerzFragmentListe.h"

namespace {
constexpr uint8_t KennungSymbol = 'Y';
constexpr uint8_t KennungSymboldaten = 'D';
constexpr uint8_t Textsymbol = 28;
constexpr uint8_t KennungText = 't';

void UeberliesVerschiebung(TPartiturLeser& l) {
    l.Datensatz([&](uint8_t tag) {
        if (tag == 'x' || tag == 'y' || tag == 'm' || tag == 'n') l.Ein.Short();
    });
}

void UeberliesLokalList(TPartiturLeser& l) {
    l.Datensatz([&](uint8_t tag) {
        if (tag != 'D') return;
        l.Ein.Byte();
        UeberliesVerschiebung(l);
    });
}

void UeberliesKnotengruppe(TPartiturLeser& l) {
    l.Ein.Byte(); // the count
    l.Datensatz([&](uint8_t tag) {
        if (tag != 'n') return;
        l.Ein.Short();
        l.Ein.Short();
    });
}

// The symbol data chain nests through N; it is read with a count of open
// records, so a long chain needs no deep recursion. Answers the texts.
void LiesSymboldaten(TLesepuffer& ein, TTextblock& zeilen) {
    for (int offen = 1; offen > 0 && !ein.Ende();) {
        switch (ein.Byte()) {
        case Datensatzende: --offen; break;
        case 'g': case 'e': case 's': case 'i': case 'u': case 'j': case 'k': ein.Byte(); break;
        case KennungText: zeilen.push_back(ein.Text()); break;
        case 'f': ein.Text(); break;
        case 'N': ++offen; break;
        default: break;
        }
    }
}

// One symbol record; the lines of its text are added to `zeilen`.
void LiesSymbol(TPartiturLeser& l, TTextblock& zeilen) {
    TLesepuffer& ein = l.Ein;
    ein.Byte(); // the kind
    l.Datensatz([&](uint8_t tag) {
        switch (tag) {
        case 'o': ein.Long(); break;
        case 'n': case 'x': case 'y': case 'q': case 's': case 'z': case 'i': ein.Short(); break;
        case 'r': case 'h': case 'b': case 252: case 'f': ein.Byte(); break;
        case 'm': ein.Ueberspringe(2); break;
        case KennungSymboldaten: LiesSymboldaten(ein, zeilen); break;
        case 'L': UeberliesLokalList(l); break;
        case 'K': case 'V': UeberliesKnotengruppe(l); break;
        case 'F': {
            TVerzFragmentListe verworfen;
            LiesVerzFragmentListe(l, verworfen);
            break;
        }
        default: break;
        }
    });
}

TTextblock LiesSymbolliste(TPartiturLeser& l) {
    TTextblock zeilen;
    if (l.Ein.Byte() != KennungSymbol) return zeilen; // an empty list: ">" alone
    LiesSymbol(l, zeilen);
    l.Datensatz([&](uint8_t tag) {
        if (tag == KennungSymbol) LiesSymbol(l, zeilen);
    });
    return zeilen;
}

void UeberliesFunktion(TPartiturLeser& l) {
    l.Datensatz([&](uint8_t tag) {
        if (tag == 'n' || tag == 'd' || tag == 's' || tag == 't' || tag == 'g') l.Ein.Byte();
    });
}

void UeberliesAkkord(TPartiturLeser& l) {
    l.Datensatz([&](uint8_t tag) {
        switch (tag) {
        case 't': case 'u': case 'b': case 'd': case 'z': l.Ein.Byte(); break;
        case 'a': l.Ein.Word(); break;
        case 'F': UeberliesFunktion(l); break;
        default: break;
        }
    });
}

void SchreibeTextsymbol(TSchreibpuffer& aus, const std::string* zeile) {
    aus.Kennung(KennungSymbol);
    aus.Byte(Textsymbol);
    if (zeile) {
        aus.Kennung(KennungSymboldaten);
        aus.Kennung(KennungText);
        aus.Text(*zeile);
        aus.Kennung(Datensatzende);
    }
    aus.Kennung(Datensatzende);
}
} // namespace

// A list holds at least one symbol: an empty block is one text symbol
// without text.
void SchreibeTextblock(TPartiturSchreiber& s, const TTextblock& block) {
    if (block.empty()) SchreibeTextsymbol(s.Aus, nullptr);
    for (const std::string& zeile : block) SchreibeTextsymbol(s.Aus, &zeile);
    s.Aus.Kennung(Datensatzende);
}

TTextblock LiesTextblock(TPartiturLeser& l) { return LiesSymbolliste(l); }

void UeberliesSymbolliste(TPartiturLeser& l) { LiesSymbolliste(l); }

void UeberliesLokaleSymbollisten(TPartiturLeser& l) {
    l.Datensatz([&](uint8_t tag) {
        if (tag != 'D') return;
        l.Ein.Byte();
        LiesSymbolliste(l);
    });
}

void UeberliesHarmonie(TPartiturLeser& l) {
    l.Datensatz([&](uint8_t tag) {
        if (tag == 'D' || tag == 'G') UeberliesAkkord(l);
    });
}
