/*
 * Parses a velmor-cli argument list in one pass against the caller's sets of value options and
 * flags. Value options take the next argument, flags are only recorded as present, numbers such as
 * -3 stay positional, and any other word starting with '-' is a usage error. Lookups then read the
 * stored pairs, with the last value winning for Wert and Zahl.
 */
#include "cli/Argumente.h"

#include <charconv>

namespace velmor::cli {

std::optional<long> LiesGanzzahl(const std::string& text) {
    long wert = 0;
    const char* ende = text.data() + text.size();
    auto [zeiger, fehler] = std::from_chars(text.data(), ende, wert);
    // The whole text must be consumed: '12x' and '' both fail, and so does a leading '+', which
    // from_chars does not accept.
    if (fehler != std::errc() || zeiger != ende || text.empty()) return std::nullopt;
    return wert;
}

TArgumente::TArgumente(const std::vector<std::string>& argumente,
                       const std::set<std::string>& mitWert, const std::set<std::string>& schalter) {
    for (size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        if (mitWert.count(a)) {
            // A value option at the very end has nothing to take and is rejected.
            if (i + 1 >= argumente.size()) throw Bedienfehler(a + " needs a value");
            // The ++i consumes the value, so a value such as '-x' is never read as an option.
            werte_.emplace_back(a, argumente[++i]);
            gesetzt_.insert(a);
        } else if (schalter.count(a)) {
            gesetzt_.insert(a);
        } else if (a.size() > 1 && a[0] == '-' && !LiesGanzzahl(a)) {
            throw Bedienfehler("unknown option " + a);
        } else {
            positionen_.push_back(a);
        }
    }
}

bool TArgumente::Hat(const std::string& name) const { return gesetzt_.count(name) > 0; }

std::optional<std::string> TArgumente::Wert(const std::string& name) const {
    // Searches from the back, so with '-o a -o b' the answer is 'b'.
    for (auto it = werte_.rbegin(); it != werte_.rend(); ++it)
        if (it->first == name) return it->second;
    return std::nullopt;
}

std::vector<std::string> TArgumente::Werte(const std::string& name) const {
    std::vector<std::string> alle;
    for (const auto& [option, wert] : werte_)
        if (option == name) alle.push_back(wert);
    return alle;
}

int TArgumente::Zahl(const std::string& name, int vorgabe, int von, int bis) const {
    const auto text = Wert(name);
    if (!text) return vorgabe;
    const auto wert = LiesGanzzahl(*text);
    // Example: Zahl("--mode", 0, 0, 7) throws for '9' or 'x' and returns 0 when the option is
    // absent.
    if (!wert || *wert < von || *wert > bis)
        throw Bedienfehler(name + " takes a whole number from " + std::to_string(von) + " to " +
                           std::to_string(bis) + ", not '" + *text + "'");
    return static_cast<int>(*wert);
}

} // namespace velmor::cli
