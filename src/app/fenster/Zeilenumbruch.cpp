#include "app/fenster/Zeilenumbruch.h"

#include "app/fenster/Notenfenster.h"
#include "engraving/Systemtabelle.h"
#include "files/Rueckgaengig.h"
#include "model/Komposition.h"
#include "model/Navigation.h"
#include "model/NotenSystem.h"
#include "model/Sprachtexte.h"
#include "model/TaktInfo.h"

namespace {
constexpr int TextAenderung = 24;

// The bar start whose bar information holds the system definition in force
// at slice s.
T_PS* DefinierenderTakt(T_PS* s) {
    for (T_PS* takt = GetTaktanfang(s); takt;
         takt = takt->Vorgaenger() ? GetTaktanfang(takt->Vorgaenger()) : nullptr)
        if (takt->TaktInfo && takt->TaktInfo->System) return takt;
    return nullptr;
}

// The printed system `system` ends after `takte` bars; the systems after it
// move one number on, so that the breaks set there stay where they are, and
// the new system takes the rest of a bar count that was set.
void TeileSystem(TNotenSystem& definition, int system, int takte, int anzahlSysteme) {
    const int vorher = definition.GetTaktzahlvonSystem(system);
    for (int i = anzahlSysteme; i > system; --i)
        definition.SetTaktzahlvonSystem(i + 1, definition.GetTaktzahlvonSystem(i));
    definition.SetTaktzahlvonSystem(system + 1, vorher > takte ? vorher - takte : 0);
    definition.SetTaktzahlvonSystem(system, takte);
}

int TakteZwischen(const T_PS* von, const T_PS* bis) {
    int takte = 0;
    for (const T_PS* s = von; s && s != bis; s = s->Nachfolger())
        if (s->TaktInfo) ++takte;
    return takte;
}
} // namespace

bool ZeilenUmbruch(TNotenfenster& f) {
    TKomposition& k = *f.GetKomposition();
    if (k.GetEinzelstimmenmodus()) return false;
    T_PS* neuerAnfang = GetNaechsterTaktanfang(k.GetAktPlatz());
    const int system = neuerAnfang ? f.GetSystemtabelle().GetSystemVon(neuerAnfang) : 0;
    if (system <= 0) return false;
    T_PS* erster = f.GetSystemtabelle().GetSystem(system).ErstePosition;
    T_PS* definition = DefinierenderTakt(erster);
    const int takte = TakteZwischen(erster, neuerAnfang);
    if (!definition || takte <= 0) return false;
    TNotenSystem& systemdefinition = *definition->TaktInfo->System;
    f.Bearbeite({Text(TextAenderung)}, [&](TKomposition& komposition) {
        // the snapshot holds the bar that owns the definition, so undo brings the old counts back
        SichereBereichVon(komposition, definition, neuerAnfang, 1, systemdefinition.GetAnzZeilen());
        TeileSystem(systemdefinition, system, takte, f.GetSystemtabelle().GetAnzSysteme());
    });
    // the layout after an entry keeps the systems' bar counts; a break must renew them
    f.ZeichneNachStrukturAenderung();
    return true;
}
