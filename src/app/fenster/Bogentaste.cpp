/*
 * The slur goes in within one window edit whose range snapshot comes from SymbolSicherung. The key
 * reports success only when SymbolEinfuegen returned a symbol list.
 */
#include "app/fenster/Bogentaste.h"

#include "app/fenster/Notenfenster.h"
#include "files/Rueckgaengig.h"
#include "model/Komposition.h"
#include "model/Sprachtexte.h"
#include "model/SymbolArten.h"
#include "model/SymbolEinfuegen.h"

namespace {
constexpr int TextAenderung = 24;
} // namespace

bool Bogentaste(TNotenfenster& fenster) {
    const TSymbolListe* bogen = nullptr;
    fenster.Bearbeite({Text(TextAenderung)}, [&](TKomposition& k) {
        TSymbolUmgebung umgebung;
        umgebung.SichereBereich = SymbolSicherung(k);
        bogen = SymbolEinfuegen(k, Symbolart::Bogen, umgebung);
    });
    return bogen != nullptr;
}
