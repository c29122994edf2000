#pragma once
// The commands of velmor-cli. Each answers the exit status and writes its
// result to `aus`; bad input raises an exception that Ausfuehren reports.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "files/Datensatz.h"

class TKomposition;

namespace velmor::cli {
class TArgumente;
// Reads a score or template file; a missing or damaged file raises an error
// naming it (bad input). A file cut short is read, and standard error says so.
std::unique_ptr<TKomposition> LadePartitur(const std::string& pfad);
// The one positional argument (wrong usage otherwise).
std::string EinzigeEingabe(const TArgumente& args);
// Writes the composition to a .vlm file (the extension in any letter case;
// others are wrong usage). As with the program's default settings, an
// accidental that was not set by hand is not stored unless the options
// keep accidentals.
void SchreibePartitur(const std::string& pfad, const TKomposition& komposition,
                      const TSpeicheroptionen& optionen = {});
int BefehlNeu(const std::vector<std::string>& argumente, std::ostream& aus);
int BefehlKonvertieren(const std::vector<std::string>& argumente, std::ostream& aus);
int BefehlAuszug(const std::vector<std::string>& argumente, std::ostream& aus);
int BefehlLayout(const std::vector<std::string>& argumente, std::ostream& aus);
int BefehlEinfuegen(const std::vector<std::string>& argumente, std::ostream& aus);
int BefehlTasten(const std::vector<std::string>& argumente, std::ostream& aus);
#ifdef VELMOR_MIT_QT
int BefehlGlyphen(const std::vector<std::string>& argumente, std::ostream& aus);
int BefehlRendern(const std::vector<std::string>& argumente, std::ostream& aus);
#endif
} // namespace velmor::cli
