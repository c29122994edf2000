/*
 * Every public operation takes sperre_ and, once Schliessen has succeeded, refuses with an
 * invalid-handle result. Queued buffers wait in puffer_ in the order they were added. They leave
 * it only through ZustellenLang or Zuruecksetzen, and both hand each buffer back through
 * PufferZurueckgeben.
 */
#include "midi/Eingangszustellung.h"

#include <algorithm>

#include "midi/MidiErgebnis.h"
#include "midi/MidiHeader.h"
#include "midi/MyMidiEvent.h"

uint16_t TEingangszustellung::Starten() {
    std::lock_guard lock(sperre_);
    if (geschlossen_) return Midiergebnis::UngueltigesHandle;
    // Only the first Starten after a stop resets the time base; a second Starten while running
    // keeps the stamps running on.
    if (!laeuft_) start_ = std::chrono::steady_clock::now();
    laeuft_ = true;
    return Midiergebnis::KeinFehler;
}

uint16_t TEingangszustellung::Stoppen() {
    std::lock_guard lock(sperre_);
    if (geschlossen_) return Midiergebnis::UngueltigesHandle;
    laeuft_ = false;
    return Midiergebnis::KeinFehler;
}

uint16_t TEingangszustellung::Zuruecksetzen() {
    std::lock_guard lock(sperre_);
    if (geschlossen_) return Midiergebnis::UngueltigesHandle;
    laeuft_ = false;
    // laeuft_ is already false here, so Zeitstempel gives 0 and every returned buffer carries the
    // time 0.
    const uint32_t zeit = Zeitstempel();
    while (!puffer_.empty()) {
        TMidiHeader* header = puffer_.front();
        puffer_.pop_front();
        header->AufgezeichneteBytes = 0;
        PufferZurueckgeben(*header, zeit);
    }
    return Midiergebnis::KeinFehler;
}

uint16_t TEingangszustellung::PufferHinzufuegen(TMidiHeader& header) {
    if (!header.Hat(TMidiHeader::Vorbereitet)) return Midiergebnis::NichtVorbereitet;
    // A header that is still queued is refused, so it never sits twice in puffer_.
    if (header.Hat(TMidiHeader::InWarteschlange)) return Midiergebnis::NochInArbeit;
    std::lock_guard lock(sperre_);
    if (geschlossen_) return Midiergebnis::UngueltigesHandle;
    header.Loesche(TMidiHeader::Fertig);
    header.AufgezeichneteBytes = 0;
    header.Setze(TMidiHeader::InWarteschlange);
    puffer_.push_back(&header);
    return Midiergebnis::KeinFehler;
}

uint16_t TEingangszustellung::Schliessen() {
    std::lock_guard lock(sperre_);
    // Closing is refused while buffers are queued; the owner must call Zuruecksetzen first to get
    // them back.
    if (!puffer_.empty()) return Midiergebnis::NochInArbeit;
    laeuft_ = false;
    geschlossen_ = true;
    return Midiergebnis::KeinFehler;
}

void TEingangszustellung::Zustellen(const uint8_t* bytes, std::size_t anzahl) {
    if (bytes == nullptr || anzahl == 0) return;
    std::lock_guard lock(sperre_);
    if (!laeuft_ || geschlossen_) return;
    const uint32_t zeit = Zeitstempel();
    if (bytes[0] == TMyMidiEvent::SysexStatus) {
        ZustellenLang(bytes, anzahl, zeit);
        return;
    }
    // A short message with fewer than three bytes gets 0 for each missing data byte.
    const uint8_t daten1 = anzahl > 1 ? bytes[1] : 0;
    const uint8_t daten2 = anzahl > 2 ? bytes[2] : 0;
    rueckruf_(Eingangsmeldung::Daten, instanz_, PackeKurznachricht(bytes[0], daten1, daten2),
              zeit);
}

void TEingangszustellung::ZustellenLang(const uint8_t* bytes, std::size_t anzahl, uint32_t zeit) {
    std::size_t gesendet = 0;
    // Example: 300 bytes and two queued buffers of 256 put 256 bytes in the first buffer and 44 in
    // the second. With only one buffer the last 44 bytes are dropped. Each buffer is handed back
    // at once, full or not.
    while (gesendet < anzahl && !puffer_.empty()) {
        TMidiHeader* header = puffer_.front();
        puffer_.pop_front();
        const std::size_t stueck = std::min<std::size_t>(anzahl - gesendet, header->Pufferlaenge);
        std::copy_n(bytes + gesendet, stueck, header->Daten);
        header->AufgezeichneteBytes = static_cast<uint32_t>(stueck);
        gesendet += stueck;
        PufferZurueckgeben(*header, zeit);
    }
}

void TEingangszustellung::PufferZurueckgeben(TMidiHeader& header, uint32_t zeit) {
    header.Loesche(TMidiHeader::InWarteschlange);
    header.Setze(TMidiHeader::Fertig);
    rueckruf_(Eingangsmeldung::LangeDaten, instanz_, reinterpret_cast<uintptr_t>(&header), zeit);
}

uint32_t TEingangszustellung::Zeitstempel() const {
    // Milliseconds since Starten, cut to 32 bits; 0 while stopped.
    if (!laeuft_) return 0;
    const auto vergangen = std::chrono::steady_clock::now() - start_;
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(vergangen).count());
}
