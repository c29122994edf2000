/*
 * Handles the clipboard keys of a score window. It accepts Ins or Del with exactly one of Ctrl and
 * Shift and no Alt. Ctrl+Ins copies the block, Shift+Ins pastes, and Shift+Del cuts. Only the
 * editing paths run inside Bearbeite, so copying adds no undo step.
 */
#include "app/fenster/Ablagetasten.h"

#include <vector>

#include "app/fenster/Blocktasten.h"
#include "app/fenster/Notenfenster.h"
#include "files/Ablagebefehle.h"
#include "model/Komposition.h"
#include "model/Sprachtexte.h"

namespace {
constexpr int TextAenderung = 24;

// Checks voice numbers 1 to Stimmzahl and keeps those that exist.
std::vector<int> AlleStimmen(TKomposition& k) {
    std::vector<int> stimmen;
    for (int v = 1; v <= Stimmzahl; ++v)
        if (k.StimmeExistiert(v)) stimmen.push_back(v);
    return stimmen;
}

bool Kopieren(TNotenfenster& f, TAblage& ablage) {
    TKomposition& k = *f.GetKomposition();
    const std::vector<int> spuren = Blockstimmen(k);
    Kopiere(k, ablage, spuren);
    return true;
}

// Shift+Delete cuts into the clipboard; Ctrl+Delete empties the bars in
// every voice and leaves the clipboard alone.
bool BlockAusschneiden(TNotenfenster& f, TAblage& ablage, bool alleStimmen) {
    TKomposition& k = *f.GetKomposition();
    const std::vector<int> spuren = alleStimmen ? AlleStimmen(k) : Blockstimmen(k);
    // A clipboard local to this call: for Ctrl+Del the cut notes are put here and then dropped.
    TAblage verworfen;
    f.Bearbeite({Text(TextAenderung)}, [&](TKomposition& komposition) {
        Ausschneiden(komposition, alleStimmen ? verworfen : ablage, spuren);
        // After cutting, the selection is cleared.
        komposition.SetMarkierung(nullptr, -1);
    });
    return true;
}

bool Einfuegen(TNotenfenster& f, TAblage& ablage) {
    bool eingefuegt = false;
    f.Bearbeite({Text(TextAenderung)}, [&](TKomposition& komposition) {
        Einfuegen(komposition, ablage);
        // Set only when Bearbeite actually ran the edit, so the key counts as handled only then.
        eingefuegt = true;
    });
    return eingefuegt;
}
} // namespace

bool IstAblagetaste(const TTaste& taste) {
    // Ctrl+Shift and plain Ins or Del fail the test because Strg must differ from Shift.
    return (taste.Name == "Ins" || taste.Name == "Del") && taste.Strg != taste.Shift && !taste.Alt;
}

bool Ablagetaste(TNotenfenster& f, const TTaste& taste, TAblage& ablage) {
    if (!IstAblagetaste(taste)) return false;
    if (taste.Name == "Del") return BlockAusschneiden(f, ablage, taste.Strg);
    return taste.Strg ? Kopieren(f, ablage) : Einfuegen(f, ablage);
}
