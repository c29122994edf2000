#pragma once
// A JACK server for the device tests: a running one named by
// JACK_DEFAULT_SERVER is used as it is; otherwise "jackd -d dummy" (no sound
// card needed) is started under a name of its own and stopped when the test
// program ends. Clients made afterwards in this process connect to it.
#include <string>
#include <sys/types.h>

class TJackServer {
  public:
    // The server for this test program; started on first use. Empty name when
    // no server could be started.
    static TJackServer& Gemeinsam();
    ~TJackServer();

    bool Laeuft() const { return laeuft_; }
    const std::string& Name() const { return name_; }
    const std::string& Fehler() const { return fehler_; }

  private:
    TJackServer();
    void Starten();
    void Stoppen();

    std::string name_;
    std::string fehler_;
    pid_t pid_ = -1;
    bool laeuft_ = false;
};
