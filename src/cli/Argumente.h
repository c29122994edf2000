#pragma once
// Command-line options of velmor-cli: "--name value" pairs, bare flags and
// positional arguments, with typed reads that reject what does not fit.
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmor::cli {

// Wrong usage: reported as one line, exit status 2.
class Bedienfehler : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TArgumente {
  public:
    // `mitWert`: options that take a value; `schalter`: bare flags.
    TArgumente(const std::vector<std::string>& argumente, const std::set<std::string>& mitWert,
               const std::set<std::string>& schalter);

    bool Hat(const std::string& name) const;
    std::optional<std::string> Wert(const std::string& name) const;
    // Every value of an option that may be given more than once, in order.
    std::vector<std::string> Werte(const std::string& name) const;
    // The option's value as a whole number in [von, bis]; `vorgabe` when absent.
    int Zahl(const std::string& name, int vorgabe, int von, int bis) const;
    const std::vector<std::string>& Positionen() const { return positionen_; }

  private:
    std::vector<std::pair<std::string, std::string>> werte_;
    std::set<std::string> gesetzt_;
    std::vector<std::string> positionen_;
};

// Parses a whole number; nullopt when the text is not one.
std::optional<long> LiesGanzzahl(const std::string& text);

} // namespace velmor::cli
