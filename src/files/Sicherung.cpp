#include "files/Sicherung.h"

#include "files/Slicelauf.h"
#include "model/Eintragshilfen.h"
#include "model/Komposition.h"
#include "model/Navigation.h"

namespace {
constexpr int32_t Achtelraster = Ticks::Achtel;

// Whether voice v continues at s a note that began before s.
bool SetztFort(const T_PS* s, int v) {
    const TNotenPlatz* eintrag = s ? s->GetPlatz(v) : nullptr;
    return eintrag && !eintrag->IstNote();
}

// The bar start of the earliest note that sounds into the bar starting at
// `taktanfang` from before it; `taktanfang` when none does.
T_PS* FruehesterGebundenerTakt(T_PS* taktanfang) {
    T_PS* frueher = taktanfang;
    for (int v = 1; v <= Stimmzahl; ++v) {
        if (!SetztFort(taktanfang, v)) continue;
        T_PS* notenanfang = GetTaktanfang(GetNotenanfang(taktanfang, v));
        if (notenanfang && AbstandInKette(notenanfang, frueher) > 0) frueher = notenanfang;
    }
    return frueher;
}

// The last slice of the note of v that continues at s.
T_PS* LetzterPlatzDerNote(T_PS* s, int v) {
    const TNote* note = NoteVon(s->GetPlatz(v));
    T_PS* letzter = s;
    for (T_PS* p = s; p && note && NoteVon(p->GetPlatz(v)) == note;) {
        T_PS* nach = PlatzBei(p, p->GetPlatz(v)->GetFragmentwertReal());
        letzter = nach ? nach->Vorgaenger() : GetTaktende(p);
        p = nach;
    }
    return letzter;
}

// The last slice of the latest bar that a note reaches into from the bar
// ending at `taktende`; `taktende` when no note is tied beyond it.
T_PS* SpaetesterGebundenerTakt(T_PS* taktende) {
    T_PS* danach = taktende->Nachfolger();
    T_PS* spaeter = taktende;
    for (int v = 1; v <= Stimmzahl; ++v) {
        if (!SetztFort(danach, v)) continue;
        T_PS* ende = GetTaktende(LetzterPlatzDerNote(danach, v));
        if (ende && AbstandInKette(spaeter, ende) > 0) spaeter = ende;
    }
    return spaeter;
}

// An edit may lengthen or shorten any note it touches, also where that note
// begins or ends outside the bars it works on: the range reaches on over
// every note tied across its edges, so that undo puts whole notes back.
void UmGebundeneNotenErweitern(T_PS*& anfang, T_PS*& ende) {
    for (bool erweitert = true; erweitert;) {
        T_PS* frueher = FruehesterGebundenerTakt(anfang);
        T_PS* spaeter = SpaetesterGebundenerTakt(ende);
        erweitert = frueher != anfang || spaeter != ende;
        anfang = frueher;
        ende = spaeter;
    }
}
} // namespace

TSicherung::~TSicherung() {
    GibFrei();
}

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
        if (gesperrt_[i] && LiegtInKette(komposition_.GetErsterPlatz(), rand_[i]))
            Entsperren(rand_[i]);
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
    UmGebundeneNotenErweitern(anfang, ende);
    TAblage::LegeAb(anfang, ende, art, anzSpuren);
    herkunft_.clear();
    for (const T_PS* s = anfang; s; s = s == ende ? nullptr : s->Nachfolger())
        herkunft_.push_back(s);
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
