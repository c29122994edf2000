/*
 * Provides one JACK server per test process. The constructor reuses a server named by
 * JACK_DEFAULT_SERVER if jack_lsp can reach it. Otherwise Starten spawns jackd with the dummy
 * driver under a per-process name, then polls until the server answers, the child dies or 30 s
 * pass. Readiness is probed by running jack_lsp through Ausfuehren, which discards its output.
 * pid_ is set only for a server this process spawned, so Stoppen, run by the destructor of the
 * function-local static at program exit, terminates only that one.
 */
#include "JackServer.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// environ is passed to posix_spawnp so children inherit the variables that Starten sets with
// setenv.
extern char** environ;

namespace {
using namespace std::chrono_literals;

// Runs a program and waits for it; its exit status, or −1.
int Ausfuehren(std::vector<std::string> argumente) {
    // The pointers point into argumente, which is a by-value copy, so they stay valid for the
    // whole call; the trailing nullptr ends argv as exec requires.
    std::vector<char*> argv;
    for (auto& a : argumente) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    // The child's descriptors 1 and 2 go to /dev/null, so nothing it prints reaches the test
    // output.
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int fehler = posix_spawnp(&pid, argv[0], &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A child ended by a signal counts as failure, the same as a spawn or wait error.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whether the server of JACK_DEFAULT_SERVER answers (jack_lsp fails when it
// cannot connect).
bool ServerAntwortet() { return Ausfuehren({"jack_lsp"}) == 0; }
} // namespace

TJackServer& TJackServer::Gemeinsam() {
    static TJackServer server;
    return server;
}

TJackServer::TJackServer() {
    // A server that is named in the environment but does not answer is not reused; Starten then
    // overwrites the variable with its own name.
    if (const char* vorhanden = std::getenv("JACK_DEFAULT_SERVER"); vorhanden && ServerAntwortet()) {
        name_ = vorhanden;
        laeuft_ = true;
        return;
    }
    Starten();
}

TJackServer::~TJackServer() { Stoppen(); }

void TJackServer::Starten() {
    name_ = "velmor-test-" + std::to_string(getpid());
    // This is set before spawning, so jackd, every jack_lsp probe and every later JACK client in
    // this process use the new name.
    setenv("JACK_DEFAULT_SERVER", name_.c_str(), 1);
    setenv("JACK_NO_AUDIO_RESERVATION", "1", 1);
    std::vector<std::string> argumente{"jackd", "-n", name_, "-d", "dummy", "-r", "48000", "-p", "256"};
    std::vector<char*> argv;
    for (auto& a : argumente) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
    const int fehler = posix_spawnp(&pid_, "jackd", &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0) {
        pid_ = -1;
        fehler_ = "jackd could not be started";
        return;
    }
    // Generous: a loaded two-core machine may take a while.
    const auto frist = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < frist) {
        if (ServerAntwortet()) {
            laeuft_ = true;
            return;
        }
        // With WNOHANG, waitpid returns the pid only once the child has exited, and that call also
        // reaps it; pid_ is then cleared so Stoppen skips it.
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            fehler_ = "jackd ended at once";
            return;
        }
        std::this_thread::sleep_for(100ms);
    }
    // On timeout pid_ stays set, so the destructor still terminates the child even though laeuft_
    // remains false.
    fehler_ = "jackd did not come up within 30 s";
}

void TJackServer::Stoppen() {
    // pid_ is -1 for a reused server, which is therefore never signalled.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    const auto frist = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < frist) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        }
        std::this_thread::sleep_for(50ms);
    }
    // A child still alive 10 s after SIGTERM is killed, then reaped with a blocking wait.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}
