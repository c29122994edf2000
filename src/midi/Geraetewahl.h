#pragma once
// The choice of MIDI devices when the program starts: the input device by its
// saved name, ports 1 and 2 by their saved names (else the first devices that
// are there), the remaining ports, then every port is opened. Never raises.
// Without any output device it says once, through the message hook, that
// there is no MIDI output; everything else goes on without sound.
#include <functional>
#include <string>

class TAusgabeports;
class TMidiInput;

using TMeldung = std::function<void(const std::string&)>;

// The built-in message that no output device exists.
extern const char* const KeineMidiAusgabe;

void GeraeteBeimStartWaehlen(TAusgabeports& ports, TMidiInput* eingang, bool wiedergabeLaeuft,
                             const TMeldung& meldung);
