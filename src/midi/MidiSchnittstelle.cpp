/*
 * Drives the MIDI interface dialog without a window. Oeffnen snapshots the port table and the
 * current device IDs, closes the devices and lists the installed ones. The widget then calls the
 * selection, pair-paging, flag and Test methods, and Ok or Abbrechen ends the dialog. The input's
 * chosen device ID takes effect only in Beenden, which sets the IDs (the chosen ones on Ok, the
 * snapshot on cancel) and reopens the outputs and the input. The sample-library flags of the shown
 * pair live in garrBoxen_ and are written back to the table on paging and on Ok.
 */
#include "midi/MidiSchnittstelle.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "midi/Ausgabeports.h"
#include "midi/MidiInput.h"
#include "midi/MyMidiEvent.h"
#include "model/Ausnahmen.h"
#include "model/Sprachtexte.h"

namespace {
// Language text numbers passed to Text when Melde builds a message.
constexpr int TextKeinEingang = 283;
constexpr int TextKeinAusgang = 284;
constexpr int TextNichtEinstellbar = 98;
constexpr int TextEingangSchliessen = 233;
constexpr int TextAusgangSchliessen = 234;
constexpr int TextListeFehler = 285;
constexpr int TextEingabeliste = 112;
constexpr int TextAusgabeliste1 = 114;
constexpr int TextAusgabeliste2 = 116;
constexpr int TextEingabegeraet = 235;
constexpr int TextAusgabegeraet = 236;
} // namespace

TDLGMidiSchnittstelle::TDLGMidiSchnittstelle(TAusgabeports* ports, TMidiInput* eingang,
                                             TSchnittstellenHooks hooks)
    : ports_(ports), eingang_(eingang), hooks_(std::move(hooks)) {
    // Without a sleep hook the calling thread blocks, so Test can always pause after starting its
    // note.
    if (!hooks_.Schlafen)
        hooks_.Schlafen = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
}

// Joins the texts one per line and puts the extra detail on a last line. For example, texts {283,
// 98} with detail "x" give Text(283), Text(98) and x on three lines. Without a Meldung hook
// nothing is built.
void TDLGMidiSchnittstelle::Melde(std::initializer_list<int> texte,
                                  const std::string& zusatz) const {
    if (!hooks_.Meldung) return;
    std::string meldung;
    for (int nr : texte) meldung += (meldung.empty() ? "" : "\n") + Text(nr);
    if (!zusatz.empty()) meldung += "\n" + zusatz;
    hooks_.Meldung(meldung);
}

bool TDLGMidiSchnittstelle::Oeffnen() {
    // Both refusals come before anything is touched, so a dialog that cannot open leaves the
    // devices and the table as they were.
    if (eingang_ == nullptr) {
        Melde({TextKeinEingang, TextNichtEinstellbar});
        return false;
    }
    if (ports_ == nullptr || ports_->Ausgang(0) == nullptr) {
        Melde({TextKeinAusgang, TextNichtEinstellbar});
        return false;
    }
    // Snapshot for Abbrechen: every port's name, on flag and sample-library flag, the input name,
    // the delay, and the device IDs of the input and both outputs.
    TPortablage& ablage = ports_->Ablage();
    vorher_.clear();
    for (int index = 0; index < TAusgabeports::AnzahlPorts; ++index)
        vorher_.push_back({ablage.Portname(index), ablage.PortAn(index), ablage.PortGarr(index)});
    vorherEingabename_ = ablage.Eingabename();
    vorherVerzoegerung_ = ablage.Synchronisationsverzoegerung();
    vorherEingang_ = eingang_->GetDeviceID();
    vorherAusgang_ = {ports_->Ausgang(0)->GetDeviceID(), ports_->Ausgang(1)->GetDeviceID()};
    // Closing must come first: filling the lists moves each component's DeviceID through every
    // device, and an output accepts a new DeviceID only while it is closed.
    GeraeteSchliessen();
    ListenFuellen();
    // Start on the first pair (ports 1 and 2), the only pair whose lists can be edited.
    erster_ = 0;
    GarrLesen();
    return true;
}

void TDLGMidiSchnittstelle::GeraeteSchliessen() {
    // A failing close is reported but does not stop the other components from being closed.
    try {
        eingang_->Close();
    } catch (const EMidiInputError& fehler) {
        Melde({TextEingangSchliessen}, fehler.what());
    }
    for (int index : {0, 1}) {
        try {
            ports_->Ausgang(index)->Close();
        } catch (const EmidioutputError& fehler) {
            Melde({TextAusgangSchliessen}, fehler.what());
        }
    }
}

void TDLGMidiSchnittstelle::ListenFuellen() {
    if (!FuelleEingabeliste()) Melde({TextListeFehler, TextEingabeliste, TextEingabegeraet});
    const std::array<int, 2> textListe{TextAusgabeliste1, TextAusgabeliste2};
    for (int liste : {0, 1}) {
        if (!FuelleAusgabeliste(*ports_->Ausgang(liste), ausgabe_[liste]))
            Melde({TextListeFehler, textListe[liste], TextAusgabegeraet});
        // The selection is the position of the stored name in the fresh list. It is -1 when that
        // device is not installed now.
        ausgabe_[liste].auswahl = Index(ausgabe_[liste], ports_->Ablage().Portname(liste));
    }
    eingabe_.auswahl = Index(eingabe_, ports_->Ablage().Eingabename());
}

// Tries every device number from 0 up to the count. A number whose name cannot be read is left
// out, so namen and ids stay parallel but ids may skip numbers. For example, if only devices 0 and
// 2 answer, ids is {0, 2}. The component is left on the last number tried, and Beenden sets the
// real one.
bool TDLGMidiSchnittstelle::FuelleEingabeliste() {
    eingabe_ = {};
    bool fehlerfrei = true;
    for (int id = 0; id < eingang_->GetAnzGeraete(); ++id) {
        try {
            eingang_->SetDeviceID(id);
            eingabe_.namen.push_back(eingang_->GetProductName());
            eingabe_.ids.push_back(id);
        } catch (const EMidiInputError&) {
            fehlerfrei = false;
        }
    }
    return fehlerfrei;
}

// Works the same way as FuelleEingabeliste, for one output component.
bool TDLGMidiSchnittstelle::FuelleAusgabeliste(TMidiOutput& ausgang, TGeraeteliste& liste) {
    liste = {};
    bool fehlerfrei = true;
    for (int id = 0; id < ausgang.GetAnzGeraete(); ++id) {
        try {
            ausgang.SetDeviceID(id);
            liste.namen.push_back(ausgang.GetProductName());
            liste.ids.push_back(id);
        } catch (const EmidioutputError&) {
            fehlerfrei = false;
        }
    }
    return fehlerfrei;
}

// The first match wins, so with two devices of the same name the first one is selected.
int TDLGMidiSchnittstelle::Index(const TGeraeteliste& liste, const std::string& name) {
    const auto it = std::find(liste.namen.begin(), liste.namen.end(), name);
    return it == liste.namen.end() ? -1 : static_cast<int>(it - liste.namen.begin());
}

// For example, erster_ 2 and platz 1 give "G 4".
std::string TDLGMidiSchnittstelle::Beschriftung(int platz) const {
    return "G " + std::to_string(erster_ + platz + 1);
}

std::string TDLGMidiSchnittstelle::Portname(int platz) const {
    return ports_->Ablage().Portname(erster_ + platz);
}

// The shown pair's flags are stored before paging. The pair then steps by two and wraps from the
// last pair back to the first.
void TDLGMidiSchnittstelle::Weiter() {
    GarrZurueckschreiben();
    erster_ = (erster_ + 2) % TAusgabeports::AnzahlPorts;
    GarrLesen();
}

void TDLGMidiSchnittstelle::GarrZurueckschreiben() {
    for (int platz : {0, 1}) ports_->Ablage().SetzePortGarr(erster_ + platz, garrBoxen_[platz]);
}

void TDLGMidiSchnittstelle::GarrLesen() {
    for (int platz : {0, 1}) garrBoxen_[platz] = ports_->Ablage().PortGarr(erster_ + platz);
}

bool TDLGMidiSchnittstelle::PortAn(int platz) const {
    return ports_->Ablage().PortAn(erster_ + platz);
}

void TDLGMidiSchnittstelle::SetzePortAn(int platz, bool an) {
    ports_->Ablage().SetzePortAn(erster_ + platz, an);
}

// The choice is only remembered here; the input's device ID is set in Beenden. Setting
// testUnterbrechen_ ends a Test loop that is running the message loop.
void TDLGMidiSchnittstelle::WaehleEingang(int listenindex) {
    if (listenindex < 0 || listenindex >= static_cast<int>(eingabe_.namen.size())) return;
    eingabe_.auswahl = listenindex;
    testUnterbrechen_ = true;
}

// Unlike the input, an output choice is applied at once: the port's device and stored name change,
// and the remaining output devices are fetched again.
bool TDLGMidiSchnittstelle::WaehleAusgang(int platz, int listenindex) {
    TGeraeteliste& liste = ausgabe_[platz];
    if (!ListenEditierbar() || listenindex < 0 ||
        listenindex >= static_cast<int>(liste.namen.size()))
        return false;
    liste.auswahl = listenindex;
    testUnterbrechen_ = true;
    ports_->SetzeMIDIOutDevice(ports_->Ausgang(platz), liste.namen[listenindex]);
    ports_->Ablage().SetzePortname(platz, liste.namen[listenindex]);
    ports_->HoleRestlicheOutDevices();
    return true;
}

int TDLGMidiSchnittstelle::Synchronisation() const {
    return ports_->Ablage().Synchronisationsverzoegerung();
}

void TDLGMidiSchnittstelle::SetzeSynchronisation(int ms) {
    // Stored clamped to 0..HoechsteVerzoegerung ms; for example, 1500 becomes 1000 and -5 becomes
    // 0.
    ports_->Ablage().SetzeSynchronisationsverzoegerung(std::clamp(ms, 0, HoechsteVerzoegerung));
}

void TDLGMidiSchnittstelle::Test(int platz) {
    const int index = erster_ + platz;
    TMidiOutput* ausgang = ports_->Ausgang(index);
    if (ausgang == nullptr) return;
    // The device tested is the list choice when the first pair is shown and something is chosen
    // there; otherwise it is the name stored for the port.
    const TGeraeteliste* liste = ListenEditierbar() ? &ausgabe_[platz] : nullptr;
    const std::string name = liste != nullptr && liste->auswahl >= 0 ? liste->namen[liste->auswahl]
                                                                     : Portname(platz);
    // Cleared before the loop, so only a selection, Ok or Abbrechen made during this test stops it
    // early.
    testUnterbrechen_ = false;
    try {
        ausgang->Close();
        if (!ports_->SetzeMIDIOutDevice(ausgang, name))
            throw EmidioutputError("MIDI output Device " + name + " not installed");
        ausgang->Open();
        // Note-on with velocity 127. It sounds during the pause and then for up to Testrunden
        // rounds of the message loop.
        ausgang->SendEvent(TMyMidiEvent(0x90, Testton, 127));
        hooks_.Schlafen(Testpause);
        for (int runde = 0; runde < Testrunden && !testUnterbrechen_; ++runde)
            if (hooks_.NachrichtenVerarbeiten) hooks_.NachrichtenVerarbeiten();
    } catch (const EmidioutputError& fehler) {
        if (hooks_.Meldung) hooks_.Meldung(fehler.what());
    }
    // Runs after both success and failure, so the output is closed again whether or not sending
    // failed.
    try {
        ausgang->Close(); // closing stops the note
    } catch (const EmidioutputError& fehler) {
        if (hooks_.Meldung) hooks_.Meldung(fehler.what());
    }
}

void TDLGMidiSchnittstelle::Ok() {
    testUnterbrechen_ = true;
    TPortablage& ablage = ports_->Ablage();
    // Two ports on the same device are not kept: port 2 loses its selection and is stored as no
    // device.
    if (ausgabe_[0].auswahl >= 0 && ausgabe_[1].auswahl >= 0 &&
        ausgabe_[0].namen[ausgabe_[0].auswahl] == ausgabe_[1].namen[ausgabe_[1].auswahl]) {
        ausgabe_[1].auswahl = -1;
        ablage.SetzePortname(1, TPortablage::KeinGeraet);
    }
    // Without this, flag changes to the pair shown at Ok would exist only in garrBoxen_.
    GarrZurueckschreiben();
    if (eingabe_.auswahl >= 0) ablage.SetzeEingabename(eingabe_.namen[eingabe_.auswahl]);
    ablage.GeraetenamenSichern();
    Beenden(true);
}

void TDLGMidiSchnittstelle::Abbrechen() {
    testUnterbrechen_ = true;
    // Puts back the table snapshot; Beenden(false) then restores the old device IDs.
    Wiederherstellen();
    Beenden(false);
}

void TDLGMidiSchnittstelle::Wiederherstellen() {
    TPortablage& ablage = ports_->Ablage();
    for (int index = 0; index < static_cast<int>(vorher_.size()); ++index) {
        ablage.SetzePortname(index, vorher_[index].name);
        ablage.SetzePortAn(index, vorher_[index].an);
        ablage.SetzePortGarr(index, vorher_[index].garr);
    }
    ablage.SetzeEingabename(vorherEingabename_);
    ablage.SetzeSynchronisationsverzoegerung(vorherVerzoegerung_);
}

void TDLGMidiSchnittstelle::Beenden(bool ok) {
    try {
        // On Ok with a selection, the chosen entry's ID is used; otherwise the ID saved in
        // Oeffnen. A failing SetDeviceID is ignored, the component keeps whatever ID it holds, and
        // the devices are reopened anyway.
        const int eingabeId = ok && eingabe_.auswahl >= 0 ? eingabe_.ids[eingabe_.auswahl]
                                                           : vorherEingang_;
        eingang_->SetDeviceID(eingabeId);
    } catch (const EMidiInputError&) {
    }
    for (int liste : {0, 1}) {
        const TGeraeteliste& geraete = ausgabe_[liste];
        const int id = ok && geraete.auswahl >= 0 ? geraete.ids[geraete.auswahl]
                                                  : vorherAusgang_[liste];
        try {
            ports_->Ausgang(liste)->SetDeviceID(id);
        } catch (const EmidioutputError&) {
        }
    }
    ports_->OeffneDevices();
    EingangWiederOeffnen();
}

void TDLGMidiSchnittstelle::EingangWiederOeffnen() {
    // With no input device installed, the input stays closed.
    if (eingang_->GetAnzGeraete() == 0) return;
    eingang_->Open();
    try {
        eingang_->Start();
    } catch (const EMidiInputError& fehler) {
        if (hooks_.Meldung) hooks_.Meldung(fehler.what());
    }
}
