/*
 * Prepares and unprepares long-message headers by setting and clearing their flags only; neither
 * touches the buffer.
 */
#include "midi/MidiHeader.h"

#include "midi/MidiErgebnis.h"

uint16_t HeaderVorbereiten(TMidiHeader& header) {
    if (header.Daten == nullptr || header.Pufferlaenge == 0)
        return Midiergebnis::UngueltigerParameter;
    // Clearing Fertig means a buffer that is handed to the device again no longer reads as given
    // back.
    header.Loesche(TMidiHeader::Fertig);
    header.Setze(TMidiHeader::Vorbereitet);
    return Midiergebnis::KeinFehler;
}

uint16_t HeaderFreigeben(TMidiHeader& header) {
    if (header.Hat(TMidiHeader::InWarteschlange)) return Midiergebnis::NochInArbeit;
    header.Loesche(TMidiHeader::Vorbereitet);
    return Midiergebnis::KeinFehler;
}
