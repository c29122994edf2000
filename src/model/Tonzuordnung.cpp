/*
 * Finds the sounding MIDI key by a linear search of the ten rows.
 */
#include "model/Tonzuordnung.h"

int TTonzuordnung::getMidiTon(int anzeigeton, int kopfform) const {
    for (const TTonRelation& zeile : zeilen_)
        if (zeile.Anzeigeton == anzeigeton && zeile.Kopfform == kopfform) return zeile.MidiTon;
    return anzeigeton;
}
