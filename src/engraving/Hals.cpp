#include "engraving/Hals.h"

#include <algorithm>

#include "engraving/Zeilenlage.h"

THalsrichtung BestimmeHalsrichtung(int unterste, int oberste, TStimmrolle rolle) {
    if (rolle == TStimmrolle::Oben) return THalsrichtung::Auf;
    if (rolle == TStimmrolle::Unten) return THalsrichtung::Ab;
    const int ueber = oberste - TZeilenlage::Mittellinie;
    const int unter = TZeilenlage::Mittellinie - unterste;
    return unter > ueber ? THalsrichtung::Auf : THalsrichtung::Ab;
}

int HalsendePosition(int unterste, int oberste, THalsrichtung richtung, int fahnen) {
    const int laenge = Halslaenge + std::max(0, fahnen - 2);
    if (richtung == THalsrichtung::Auf)
        return std::max(oberste + laenge, int(TZeilenlage::Mittellinie));
    return std::min(unterste - laenge, int(TZeilenlage::Mittellinie));
}
