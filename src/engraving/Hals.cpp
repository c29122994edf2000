/*
 * Chooses a chord's stem direction and the staff position of its end, measured against the middle
 * line. HalsendePosition first applies the middle-line rule, then the user's offset, and finally
 * the shortest length from Mindesthalslaenge.
 */
#include "engraving/Hals.h"

#include <algorithm>

#include "engraving/Zeilenlage.h"

THalsrichtung BestimmeHalsrichtung(int unterste, int oberste, TStimmrolle rolle) {
    if (rolle == TStimmrolle::Oben) return THalsrichtung::Auf;
    if (rolle == TStimmrolle::Unten) return THalsrichtung::Ab;
    const int ueber = oberste - TZeilenlage::Mittellinie;
    const int unter = TZeilenlage::Mittellinie - unterste;
    // Equal distances make unter > ueber false, so a tie gives a stem down.
    return unter > ueber ? THalsrichtung::Auf : THalsrichtung::Ab;
}

std::optional<THalsrichtung> HalsrichtungAusCode(int notenhals) {
    if (notenhals == NotenhalsAuf) return THalsrichtung::Auf;
    if (notenhals == NotenhalsAb) return THalsrichtung::Ab;
    return std::nullopt;
}

int Mindesthalslaenge(int fahnen) {
    // Example: one or two flags need 5 half spaces and four flags need 7.
    return fahnen == 0 ? 2 : Halslaenge - 2 + std::max(0, fahnen - 2);
}

// The user's change applies to the stem as drawn, after the middle-line rule,
// so that every step of it shows.
int HalsendePosition(int unterste, int oberste, THalsrichtung richtung, int fahnen, int versatz) {
    const int laenge = Halslaenge + std::max(0, fahnen - 2);
    const int kuerzeste = Mindesthalslaenge(fahnen);
    if (richtung == THalsrichtung::Auf) {
        const int ende = std::max(oberste + laenge, int(TZeilenlage::Mittellinie)) + versatz;
        return std::max(ende, oberste + kuerzeste);
    }
    const int ende = std::min(unterste - laenge, int(TZeilenlage::Mittellinie)) - versatz;
    // Down mirrors up: min takes the place of max, and versatz is subtracted, so a positive value
    // still lengthens the stem.
    return std::min(ende, unterste - kuerzeste);
}
