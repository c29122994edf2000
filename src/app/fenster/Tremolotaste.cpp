#include "app/fenster/Tremolotaste.h"

#include <cstdint>

#include "app/fenster/Notenfenster.h"
#include "files/Rueckgaengig.h"
#include "model/Komposition.h"
#include "model/Note.h"
#include "model/Sprachtexte.h"

namespace {
constexpr int TextAenderung = 24;
constexpr int MeisteStriche = 5;
} // namespace

bool Tremolotaste(TNotenfenster& f, int striche) {
    if (striche < 0 || striche > MeisteStriche) return false;
    TKomposition& k = *f.GetKomposition();
    TNote* note = k.GetAktPlatz()->GetNote(k.GetAktStimme());
    if (!note || note->GetTonhoehe() < 0 || note->GetTremoloWert() == striche) return false;
    f.Bearbeite({Text(TextAenderung)}, [&](TKomposition& komposition) {
        SichereBereich(komposition, false, 0);
        note->SetTremoloWert(static_cast<uint8_t>(striche));
    });
    return true;
}
