/*
 * Builds the layout view from the composition's current layout and voice state, and answers how
 * multi-bar rests apply to a bar.
 */
#include "engraving/Layoutsicht.h"

#include "model/Komposition.h"
#include "model/TaktInfo.h"

TLayoutsicht TLayoutsicht::Von(TKomposition& komposition) {
    TLayoutsicht sicht;
    const TNotenlayout& layout = komposition.GetAktLayout();
    sicht.Einzelstimme = komposition.GetEinzelstimmenmodus();
    sicht.Arbeitsansicht = layout.Arbeitsansicht;
    sicht.KeineTaktstriche = layout.KeineTaktstriche;
    sicht.Stimme = komposition.GetAktStimme();
    // The part shows its one voice whether or not that voice is marked active.
    if (sicht.Einzelstimme) {
        sicht.Stimmen.push_back(sicht.Stimme);
        return sicht;
    }
    for (int v = 1; v <= komposition.LetzteStimme(); ++v)
        if (komposition.StimmeExistiert(v) && komposition.StimmeAktiv[static_cast<size_t>(v)])
            sicht.Stimmen.push_back(v);
    return sicht;
}

bool TLayoutsicht::MehrtaktpausenGelten(const TTaktInfo& takt) const {
    // The working view never shows multi-bar rests. A part always may, and a full score only where
    // the bar enables them.
    return Druckansicht() && (Einzelstimme || takt.GetMehrtaktpausenAktiv());
}

bool TLayoutsicht::IstAufgesogen(const TTaktInfo& takt) const {
    return MehrtaktpausenGelten(takt) && takt.GetMehrtaktzahl(Stimmindex()) == 0;
}
