#include "TestOrdner.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
fs::path NeuerOrdner(const char* art) {
    std::string muster =
        (fs::temp_directory_path() / (std::string("velmor_") + art + "_XXXXXX")).string();
    if (!::mkdtemp(muster.data())) throw std::runtime_error("mkdtemp failed");
    return muster;
}

// The whole test program runs with HOME and the XDG folders in a temporary
// directory, so that a code path reading the process environment can never
// reach the real home.
class TSichereUmgebung : public ::testing::Environment {
  public:
    void SetUp() override {
        heim_ = NeuerOrdner("home");
        ::setenv("HOME", heim_.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (heim_ / ".config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (heim_ / ".local" / "share").c_str(), 1);
        ::setenv("TMPDIR", (heim_ / "tmp").c_str(), 1);
        fs::create_directories(heim_ / "tmp");
    }
    void TearDown() override {
        std::error_code fehler;
        if (!heim_.empty()) fs::remove_all(heim_, fehler);
    }

  private:
    fs::path heim_;
};

[[maybe_unused]] ::testing::Environment* const sichereUmgebung =
    ::testing::AddGlobalTestEnvironment(new TSichereUmgebung);
} // namespace

TTestOrdner::TTestOrdner() : pfad_(NeuerOrdner("test")) {}

TTestOrdner::~TTestOrdner() {
    std::error_code fehler;
    // Folders made read-only by a test must be writable again to be removed.
    for (auto it = fs::recursive_directory_iterator(pfad_, fehler);
         !fehler && it != fs::recursive_directory_iterator(); it.increment(fehler))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, fehler);
    fs::remove_all(pfad_, fehler);
}

TEinstellungsorte TTestOrdner::Orte() const {
    TEinstellungsorte orte;
    orte.Heim = pfad_ / "home";
    orte.Konfiguration = pfad_ / "home" / ".config" / "velmor";
    orte.XdgDaten = pfad_ / "home" / ".local" / "share";
    orte.Dokumente = pfad_ / "home" / "Dokumente";
    orte.ProgrammTemp = pfad_ / "tmp" / "velmor";
    orte.Datenordnername = "Velmor";
    orte.Programm = "/opt/velmor/bin/velmor";
    fs::create_directories(orte.Heim);
    return orte;
}
