/*
 * Keeps a symbol's text lines as a singly linked chain in which each record owns the next.
 * Appending, counting and deep copying all walk the chain from the record they are called on. A
 * deep copy rebuilds every link and copies the values through KopiereWerte, so it never shares a
 * record with its source.
 */
#include "model/SymbolDaten.h"

// Unlinks one record at a time, so a long chain is freed in a loop rather than through nested
// destructor calls.
TSymboldata::~TSymboldata() {
    std::unique_ptr<TSymboldata> rest = std::move(naechste_);
    while (rest)
        rest = std::move(rest->naechste_);
}

// Counts characters, not bytes: a name with umlauts is neither cut shorter
// nor cut inside a character.
void TSymboldata::SetSchriftname(const std::string& name) {
    // UTF-8 continuation bytes have the form 10xxxxxx, and only the other bytes are counted. At
    // the 33rd character the loop stops with ende on its lead byte. "Müller" is 7 bytes but 6
    // characters.
    size_t zeichen = 0, ende = 0;
    for (; ende < name.size(); ++ende) {
        const bool folgebyte = (static_cast<unsigned char>(name[ende]) & 0xC0) == 0x80;
        if (!folgebyte && ++zeichen > MaxSchriftname) break;
    }
    schriftname_ = name.substr(0, ende);
}

TSymboldata* TSymboldata::HaengeAn(std::unique_ptr<TSymboldata> zeile) {
    // The walk starts from this record, so calling it on a middle line still appends at the end of
    // the chain.
    TSymboldata* letzte = this;
    while (letzte->naechste_)
        letzte = letzte->naechste_.get();
    letzte->naechste_ = std::move(zeile);
    return letzte->naechste_.get();
}

int TSymboldata::AnzZeilen() const {
    // This record is counted too, so the result is at least 1.
    int anzahl = 0;
    for (const TSymboldata* d = this; d; d = d->naechste_.get())
        ++anzahl;
    return anzahl;
}

// naechste_ is not copied, which leaves the target's own link untouched.
void TSymboldata::KopiereWerte(const TSymboldata& quelle) {
    Text = quelle.Text;
    schriftname_ = quelle.schriftname_;
    StilG1 = quelle.StilG1;
    StilG2 = quelle.StilG2;
    StilE = quelle.StilE;
    Groesse1 = quelle.Groesse1;
    Groesse2 = quelle.Groesse2;
    StilI = quelle.StilI;
    StilJ = quelle.StilJ;
    StilK = quelle.StilK;
    StilU = quelle.StilU;
    FlagX = quelle.FlagX;
    FlagY = quelle.FlagY;
    FlagP = quelle.FlagP;
}

std::unique_ptr<TSymboldata> TSymboldata::KopiereZeile() const {
    auto zeile = std::make_unique<TSymboldata>();
    zeile->KopiereWerte(*this);
    return zeile;
}

std::unique_ptr<TSymboldata> TSymboldata::Copy() const {
    auto kopf = std::make_unique<TSymboldata>();
    kopf->KopiereWerte(*this);
    TSymboldata* ende = kopf.get();
    for (const TSymboldata* d = naechste_.get(); d; d = d->naechste_.get()) {
        ende->naechste_ = std::make_unique<TSymboldata>();
        ende = ende->naechste_.get();
        ende->KopiereWerte(*d);
    }
    return kopf;
}
