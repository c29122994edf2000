/*
 * Turns each input callback of the back end into one ring entry and one window message for the
 * main thread, which later reads the ring.
 */
#include "midi/MidiHandler.h"

#include "midi/CallbackContext.h"
#include "midi/InputRing.h"
#include "midi/MidiHeader.h"
#include "midi/Nachrichtenfenster.h"

namespace {
void Einreihen(CallbackContext& kontext, const TRingEintrag& eintrag) {
    // A null ring means the input has been closed: the entry is dropped and no window message is
    // posted.
    if (kontext.Ring == nullptr) return;
    const bool geschrieben = kontext.Ring->Schreibe(eintrag);
    // Error code 1 on the ring records the lost entry. The overflow message is then posted instead
    // of the data message.
    if (!geschrieben) kontext.Ring->SetzeFehlercode(1);
    if (kontext.Fenster != nullptr)
        // An overflowing system exclusive buffer travels with the overflow
        // message so that the component can hand it back to the device.
        kontext.Fenster->Posten(geschrieben ? Fensternachricht::EingabeDaten
                                            : Fensternachricht::Ueberlauf,
                                geschrieben ? 0 : reinterpret_cast<uintptr_t>(eintrag.Header));
}
} // namespace

void midiHandler(uint32_t meldung, void* instanz, uintptr_t parameter1, uintptr_t parameter2) {
    auto* kontext = static_cast<CallbackContext*>(instanz);
    // instanz is the CallbackContext that was handed to EingangOeffnen. The time in parameter2 is
    // cut to 32 bits.
    if (kontext == nullptr) return;
    TRingEintrag eintrag;
    eintrag.Zeit = static_cast<uint32_t>(parameter2);
    switch (meldung) {
    case Eingangsmeldung::Daten:
        if (kontext->SysexOnly.load(std::memory_order_relaxed) != 0) return;
        eintrag.Nachricht = static_cast<uint32_t>(parameter1);
        Einreihen(*kontext, eintrag);
        return;
    case Eingangsmeldung::LangeDaten:
        eintrag.Header = reinterpret_cast<TMidiHeader*>(parameter1);
        Einreihen(*kontext, eintrag);
        return;
    // Open and close notifications, and any other message, are ignored.
    default:
        return;
    }
}
