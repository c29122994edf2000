#pragma once
// The logic of the MIDI interface dialog ("Schnittstelle"): input device,
// output devices of ports 1 and 2, on and sample-library flags of all ports
// shown in pairs, the synchronisation delay and the Test button. A widget
// shows the state and forwards the user's actions; messages, the message loop
// and sleeping go through hooks so that the dialog runs without a window.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "midi/Geraetewahl.h"

class TAusgabeports;
class TMidiInput;
class TMidiOutput;

struct TSchnittstellenHooks {
    TMeldung Meldung;
    // One round of the program's message loop (may call back into the dialog).
    std::function<void()> NachrichtenVerarbeiten;
    std::function<void(int ms)> Schlafen;
};

class TDLGMidiSchnittstelle {
  public:
    static constexpr int Testrunden = 6670;
    static constexpr int Testpause = 400;   // ms
    static constexpr uint8_t Testton = 70;
    static constexpr int HoechsteVerzoegerung = 1000;

    TDLGMidiSchnittstelle(TAusgabeports* ports, TMidiInput* eingang, TSchnittstellenHooks hooks);

    // Closes the devices and fills the lists. False when the dialog cannot be
    // shown (no input component or no port 1); the reason has been told.
    bool Oeffnen();

    // The device lists and their selections (−1 = none). Liste 0 is port 1's,
    // Liste 1 port 2's.
    const std::vector<std::string>& Eingabeliste() const { return eingabe_.namen; }
    const std::vector<std::string>& Ausgabeliste(int liste) const { return ausgabe_[liste].namen; }
    int Eingabeauswahl() const { return eingabe_.auswahl; }
    int Ausgabeauswahl(int liste) const { return ausgabe_[liste].auswahl; }

    // The shown pair: platz 0 and 1 are ports ErsterPort() + 1 and + 2.
    int ErsterPort() const { return erster_; }
    std::string Beschriftung(int platz) const;
    std::string Portname(int platz) const;
    void Weiter(); // the "v" button
    bool ListenEditierbar() const { return erster_ == 0; }

    bool PortAn(int platz) const;
    void SetzePortAn(int platz, bool an);
    bool Garr(int platz) const { return garrBoxen_[platz]; }
    void SetzeGarr(int platz, bool garr) { garrBoxen_[platz] = garr; }

    void WaehleEingang(int listenindex);
    // Ignored (false) unless the first pair is shown or the index is valid.
    bool WaehleAusgang(int platz, int listenindex);
    int Synchronisation() const;
    void SetzeSynchronisation(int ms);

    void Test(int platz);
    void Ok();
    void Abbrechen();

  private:
    struct TGeraeteliste {
        std::vector<std::string> namen;
        std::vector<int> ids;
        int auswahl = -1;
    };
    struct TPortstand {
        std::string name;
        bool an = false;
        bool garr = false;
    };

    void Melde(std::initializer_list<int> texte, const std::string& zusatz = {}) const;
    void GeraeteSchliessen();
    void ListenFuellen();
    bool FuelleAusgabeliste(TMidiOutput& ausgang, TGeraeteliste& liste);
    bool FuelleEingabeliste();
    void GarrZurueckschreiben();
    void GarrLesen();
    void Beenden(bool ok);
    void Wiederherstellen();
    void EingangWiederOeffnen();
    static int Index(const TGeraeteliste& liste, const std::string& name);

    TAusgabeports* ports_;
    TMidiInput* eingang_;
    TSchnittstellenHooks hooks_;
    TGeraeteliste eingabe_;
    std::array<TGeraeteliste, 2> ausgabe_;
    std::array<bool, 2> garrBoxen_{};
    int erster_ = 0;
    bool testUnterbrechen_ = false;
    // What Cancel restores.
    std::vector<TPortstand> vorher_;
    std::string vorherEingabename_;
    int vorherVerzoegerung_ = 0;
    int vorherEingang_ = 0;
    std::array<int, 2> vorherAusgang_{};
};
