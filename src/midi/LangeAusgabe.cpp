/*
 * Shared header checks, and the finishing step, for long output messages.
 */
#include "midi/LangeAusgabe.h"

#include "midi/MidiErgebnis.h"
#include "midi/MidiHeader.h"
#include "midi/Nachrichtenfenster.h"

uint16_t LangeAusgabePruefen(const TMidiHeader& header) {
    if (!header.Hat(TMidiHeader::Vorbereitet)) return Midiergebnis::NichtVorbereitet;
    if (header.Hat(TMidiHeader::InWarteschlange)) return Midiergebnis::NochInArbeit;
    return Midiergebnis::KeinFehler;
}

void LangeAusgabeFertig(TNachrichtenfenster* fenster, TMidiHeader& header) {
    header.Loesche(TMidiHeader::InWarteschlange);
    header.Setze(TMidiHeader::Fertig);
    // The flags change before the window is told, so the owner finds the header done; without a
    // window only the flags change.
    if (fenster != nullptr)
        fenster->Posten(Fensternachricht::AusgabeFertig, reinterpret_cast<uintptr_t>(&header));
}
