#include "files/Sicherung.h"

#include "files/Slicelauf.h"
#include "model/Komposition.h"
#include "model/Navigation.h"

namespace {
constexpr int32_t Achtelraster = Ticks::Achtel;
} // namespace

TSicherung::~TSicherung() { GibFrei(); }

void TSicherung::Halte(Randslice welcher, T_PS* s) {
    rand_[welcher] = s;
    gesperrt_[welcher] = s && !AufRaster(s, Achtelraster, komposition_.GetAktStimme());
    if (gesperrt_[welcher]) Sperren(s);
}

// A locked slice cannot be deleted by the editing operations, but a chain
// replaced as a whole takes it along; only slices still in the score are
// released.
void TSicherung::GibFrei() {
    for (size_t i = 0; i < rand_.size(); ++i) {
        if (gesperrt_[i] && LiegtInKette(komposition_.GetErsterPlatz(), rand_[i])) Entsperren(rand_[i]);
        gesperrt_[i] = false;
    }
}

void TSicherung::LegeAb(T_PS* von, T_PS* bis, int art, int anzSpuren, T_PS* cursor) {
    GibFrei();
    T_PS* anfang = GetTaktanfang(von);
    T_PS* ende = GetTaktende(bis ? bis : von);
    if (!anfang || !ende || AbstandInKette(anfang, ende) < 0) {
        Loesche();
        return;
    }
    TAblage::LegeAb(anfang, ende, art, anzSpuren);
    herkunft_.clear();
    for (const T_PS* s = anfang; s; s = s == ende ? nullptr : s->Nachfolger()) herkunft_.push_back(s);
    cursorabstand_ = AbstandInKette(anfang, cursor);
    if (cursorabstand_ >= 0 && AbstandInKette(cursor, ende) < 0) cursorabstand_ = -1;
    Halte(Anfang, anfang);
    Halte(Danach, ende->Nachfolger());
    Halte(Cursor, cursor);
}

void TSicherung::LegeModusAb(int32_t wert, T_PS* cursor) {
    GibFrei();
    LegeModeAb(wert);
    rand_ = {};
    herkunft_.clear();
    Halte(Cursor, cursor);
}
