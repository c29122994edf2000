/*
 * A back end with one output, Geraetename, that exists only while the soundfont file exists. The
 * synthesiser is created on the first open and shared by every connection, and it can optionally
 * be connected to an audio driver. Each message played is recorded with its milliseconds since the
 * synthesiser was created, up to HoechstesProtokoll entries, so that WavSchreiben can render it
 * again offline. sperre_ guards klang_, lautstaerke_ and protokoll_.
 */
#include "platform/midi/VelmorSynth.h"

#include <string>

#include "midi/LangeAusgabe.h"
#include "midi/MidiErgebnis.h"
#include "midi/MidiHeader.h"
#include "platform/midi/Synthklang.h"

namespace {
// Holds a reference to the back end, so the back end must outlive every connection.
class TSynthAusgang : public TMidiAusgangsverbindung {
  public:
    TSynthAusgang(TVelmorSynthBackend& backend, TNachrichtenfenster* fenster)
        : backend_(backend), fenster_(fenster) {}

    uint16_t SendeKurz(uint32_t nachricht) override {
        const auto status = static_cast<uint8_t>(nachricht);
        if (status < 0x80) return Midiergebnis::UngueltigerParameter;
        // Three bytes are always passed, whatever the message length; C0 05 becomes C0 05 00, and
        // program change reads only the first data byte.
        backend_.Spielen({status, static_cast<uint8_t>((nachricht >> 8) & 0x7F),
                          static_cast<uint8_t>((nachricht >> 16) & 0x7F)});
        return Midiergebnis::KeinFehler;
    }
    uint16_t SendeLang(TMidiHeader& header) override {
        if (auto fehler = LangeAusgabePruefen(header)) return fehler;
        // Playing is synchronous, so the header is completed right after being flagged.
        header.Setze(TMidiHeader::InWarteschlange);
        backend_.Spielen(std::vector<uint8_t>(header.Daten, header.Daten + header.Pufferlaenge));
        LangeAusgabeFertig(fenster_, header);
        return Midiergebnis::KeinFehler;
    }
    uint16_t Zuruecksetzen() override {
        backend_.AllesAus();
        return Midiergebnis::KeinFehler;
    }
    // Closing leaves the shared synthesiser running in the back end.
    uint16_t Schliessen() override { return Midiergebnis::KeinFehler; }

  private:
    TVelmorSynthBackend& backend_;
    TNachrichtenfenster* fenster_;
};

bool SoundfontDa(const std::filesystem::path& soundfont) {
    std::error_code fehler;
    return std::filesystem::is_regular_file(soundfont, fehler);
}
} // namespace

TVelmorSynthBackend::TVelmorSynthBackend(std::filesystem::path soundfont, bool mitTon)
    : soundfont_(std::move(soundfont)), mitTon_(mitTon) {}

TVelmorSynthBackend::~TVelmorSynthBackend() {
    if (treiber_ != nullptr) delete_fluid_audio_driver(treiber_);
}

// The file is checked on every call, so removing it makes the device disappear from later queries.
int TVelmorSynthBackend::AnzahlAusgaenge() const { return SoundfontDa(soundfont_) ? 1 : 0; }

uint16_t TVelmorSynthBackend::Ausgangsfaehigkeiten(int id, TAusgangsfaehigkeiten& faehigkeiten) const {
    if (id != 0 || AnzahlAusgaenge() == 0) return Midiergebnis::UngueltigeGeraetenummer;
    faehigkeiten = TAusgangsfaehigkeiten{};
    faehigkeiten.Name = Geraetename;
    faehigkeiten.Technologie = Midigeraeteart::Synthesizer;
    faehigkeiten.Stimmen = 256;
    faehigkeiten.Noten = 256;
    return Midiergebnis::KeinFehler;
}

uint16_t TVelmorSynthBackend::AusgangOeffnen(int id, TNachrichtenfenster* fenster,
                                             std::unique_ptr<TMidiAusgangsverbindung>& verbindung) {
    if (id != 0 || AnzahlAusgaenge() == 0) return Midiergebnis::UngueltigeGeraetenummer;
    if (auto fehler = Bereitstellen()) return fehler;
    verbindung = std::make_unique<TSynthAusgang>(*this, fenster);
    return Midiergebnis::KeinFehler;
}

// A second call finds klang_ set and does nothing. start_ is set here, so recorded times count
// from creation. The sound driver is opened while the lock is held.
uint16_t TVelmorSynthBackend::Bereitstellen() {
    std::lock_guard lock(sperre_);
    if (klang_) return Midiergebnis::KeinFehler;
    klang_ = TSynthklang::Erzeuge(soundfont_, false);
    if (!klang_) return Midiergebnis::KeinTreiber;
    klang_->SetzeLautstaerke(lautstaerke_);
    start_ = std::chrono::steady_clock::now();
    if (mitTon_) TonOeffnen();
    return Midiergebnis::KeinFehler;
}

// Each name is tried in turn; the configured default may repeat one of the later names. If every
// driver fails, treiber_ stays null and the synthesiser still plays and records without sound.
void TVelmorSynthBackend::TonOeffnen() {
    // The configured driver first, then the usual sound servers; never the
    // "file" driver, which would write into the working directory.
    fluid_settings_t* einstellungen = klang_->Einstellungen();
    char* vorgabe = nullptr;
    std::string standard;
    if (fluid_settings_getstr_default(einstellungen, "audio.driver", &vorgabe) == FLUID_OK &&
        vorgabe != nullptr)
        standard = vorgabe;
    for (const std::string& treiber : {standard, std::string("pipewire"),
                                       std::string("pulseaudio"), std::string("alsa")}) {
        if (treiber.empty() || treiber == "file") continue;
        if (fluid_settings_setstr(einstellungen, "audio.driver", treiber.c_str()) != FLUID_OK)
            continue;
        treiber_ = new_fluid_audio_driver(einstellungen, klang_->Synth());
        if (treiber_ != nullptr) return;
    }
}

uint16_t TVelmorSynthBackend::AusgangLautstaerke(int id, uint32_t lautstaerke) {
    if (id != 0 || AnzahlAusgaenge() == 0) return Midiergebnis::UngueltigeGeraetenummer;
    // The low 16 bits are left and the high 16 bits right, averaged; 0xFFFF0000 gives (0 + 1) / 2
    // = 0.5. The value is stored even before the synthesiser exists, and Bereitstellen applies it.
    const double links = (lautstaerke & 0xFFFF) / 65535.0;
    const double rechts = (lautstaerke >> 16) / 65535.0;
    std::lock_guard lock(sperre_);
    lautstaerke_ = (links + rechts) / 2;
    if (klang_) klang_->SetzeLautstaerke(lautstaerke_);
    return Midiergebnis::KeinFehler;
}

// This back end has no inputs, so every id is invalid.
uint16_t TVelmorSynthBackend::Eingangsfaehigkeiten(int, TEingangsfaehigkeiten&) const {
    return Midiergebnis::UngueltigeGeraetenummer;
}

uint16_t TVelmorSynthBackend::EingangOeffnen(int, TMidiRueckruf, void*,
                                             std::unique_ptr<TMidiEingangsverbindung>&) {
    return Midiergebnis::UngueltigeGeraetenummer;
}

void TVelmorSynthBackend::Spielen(std::vector<uint8_t> bytes) {
    std::lock_guard lock(sperre_);
    // Messages sent before the synthesiser exists are dropped. A full record stops recording only,
    // not playing.
    if (!klang_) return;
    klang_->Kurz(bytes);
    if (protokoll_.size() >= HoechstesProtokoll) return;
    const auto zeit = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start_);
    protokoll_.push_back({static_cast<uint32_t>(zeit.count()), std::move(bytes)});
}

void TVelmorSynthBackend::AllesAus() {
    // Controller 123 goes through Spielen on all 16 channels, so the silencing is recorded too.
    // The FluidSynth-level all-off after it is not recorded. Spielen takes sperre_ itself, so the
    // lock here is taken only after the loop.
    for (uint8_t kanal = 0; kanal < 16; ++kanal) Spielen({static_cast<uint8_t>(0xB0 | kanal), 123, 0});
    std::lock_guard lock(sperre_);
    if (klang_) klang_->AllesAus();
}

// The record and the volume are copied under the lock and rendered outside it, so playing is not
// blocked while the file is written. Rendering is dry, unlike the live synthesiser.
bool TVelmorSynthBackend::WavSchreiben(const std::filesystem::path& datei, uint32_t nachlaufMs) const {
    std::vector<TZeitereignis> protokoll;
    double lautstaerke = 1.0;
    {
        std::lock_guard lock(sperre_);
        protokoll = protokoll_;
        lautstaerke = lautstaerke_;
    }
    return RendereWav(soundfont_, std::move(protokoll), datei, nachlaufMs, lautstaerke);
}
