#include "app/fenster/Ablagetasten.h"

#include <vector>

#include "app/fenster/Blocktasten.h"
#include "app/fenster/Notenfenster.h"
#include "files/Ablagebefehle.h"
#include "model/Komposition.h"
#include "model/Sprachtexte.h"

namespace {
constexpr int TextAenderung = 24;

bool Kopieren(TNotenfenster& f, TAblage& ablage) {
    TKomposition& k = *f.GetKomposition();
    const std::vector<int> spuren = Blockstimmen(k);
    Kopiere(k, ablage, spuren);
    return true;
}

bool Einfuegen(TNotenfenster& f, TAblage& ablage) {
    bool eingefuegt = false;
    f.Bearbeite({Text(TextAenderung)}, [&](TKomposition& komposition) {
        Einfuegen(komposition, ablage);
        eingefuegt = true;
    });
    return eingefuegt;
}
} // namespace

bool IstAblagetaste(const TTaste& taste) {
    return taste.Name == "Ins" && taste.Strg != taste.Shift && !taste.Alt;
}

bool Ablagetaste(TNotenfenster& f, const TTaste& taste, TAblage& ablage) {
    if (!IstAblagetaste(taste)) return false;
    return taste.Strg ? Kopieren(f, ablage) : Einfuegen(f, ablage);
}
