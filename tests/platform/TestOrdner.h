#pragma once
// Temporary folders for the platform tests. Nothing here ever touches the real
// home directory: every test works below a fresh directory in the system's
// temporary folder, and the whole test program runs with HOME and XDG_*
// pointing into such a directory (see TestOrdner.cpp).
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Verzeichnisse.h"

class TTestOrdner {
  public:
    TTestOrdner();
    ~TTestOrdner();
    TTestOrdner(const TTestOrdner&) = delete;
    TTestOrdner& operator=(const TTestOrdner&) = delete;

    const std::filesystem::path& Pfad() const { return pfad_; }
    std::filesystem::path operator/(const std::string& name) const { return pfad_ / name; }

    // Places below this folder: home, config (…/velmor), data, documents, temp.
    TEinstellungsorte Orte() const;

  private:
    std::filesystem::path pfad_;
};

// An environment made of a map, for the TUmgebung functions.
struct TTestUmgebung {
    std::map<std::string, std::string, std::less<>> werte;
    TUmgebung Funktion() const {
        return [this](std::string_view name) -> std::optional<std::string> {
            auto it = werte.find(name);
            if (it == werte.end()) return std::nullopt;
            return it->second;
        };
    }
};

inline void SchreibeDatei(const std::filesystem::path& datei, const std::string& inhalt) {
    std::filesystem::create_directories(datei.parent_path());
    std::ofstream(datei, std::ios::binary) << inhalt;
}

inline std::string LiesDatei(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(ein)), {});
}
