// S puts a slur over the marked block as one undoable edit.
#include <gtest/gtest.h>

#include "FensterHilfen.h"
#include "model/SymbolArten.h"
#include "model/SymbolLokaleListen.h"

using namespace fenstertest;

namespace {
const TSymbolListe* BogenAmAnfang(TKomposition& k) {
    const T_PS* erster = k.GetErsterPlatz();
    if (!erster->LokaleSymbole) return nullptr;
    for (const TSymbolListe* s = erster->LokaleSymbole->GetListe(1); s; s = s->GetNaechstes())
        if (s->Art == Symbolart::Bogen) return s;
    return nullptr;
}

TEST(Bogentaste, SlursTheMarkedBlockAndUndoTakesItBack) {
    TFenster f(NeuePartitur(1));
    f.Tippe("C D E F Home");
    const std::string vorher = f.Bytes();
    f.Tippe("Shift+Right Shift+Right Shift+Right S");
    const TSymbolListe* bogen = BogenAmAnfang(f.K());
    ASSERT_TRUE(bogen);
    EXPECT_EQ(bogen->Laenge, 4 * Ticks::Viertel); // from C through the note at the block's end
    f.Tippe("Ctrl+Z");
    EXPECT_FALSE(BogenAmAnfang(f.K()));
}
} // namespace
