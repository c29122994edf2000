/*
 * Runs one velmor-cli command line. `Ausfuehren` first handles help and version, then looks the
 * command up by name in the `Befehle` table. For "COMMAND --help" it prints that command's section
 * of the help text; otherwise it runs the command with the remaining arguments. While a command
 * runs, `std::cerr` is redirected into the caller's error stream, and exceptions are turned into
 * exit status 2 for wrong usage or 1 for other failures.
 */
#include "cli/Cli.h"

#include <iostream>
#include <sstream>
#include <string>

#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "model/Ausnahmen.h"

namespace velmor::cli {

namespace {
// `Befehlshilfe` cuts sections out of this text, so each command must keep its layout: a usage
// line indented two spaces and description lines indented six.
constexpr const char* Hilfe = R"(usage: velmor-cli COMMAND [OPTIONS]

Commands:
  new [--voices N] [--staves GROUPS] [--clef V:CLEF]... [--time N/D] [--bars K]
      [--pickup TICKS] [--key S] [--tempo Q] [--title TEXT] [--composer TEXT]
      [-o FILE.vlm] [--json]
      Creates a composition as the New command does: N voices (1..4, default 4),
      one staff each unless --staves groups them: "1,2/3,4" puts voices 1 and 2
      on one staff and 3 and 4 on another (the voices in order, a comma
      between voices sharing a staff, a slash between staves). --clef gives
      voice V the clef violin, bass, alto or tenor (once per voice; default
      violin). K empty bars (default 1) of the time signature N/D (default
      4/4), after an upbeat bar of TICKS when --pickup is given (shorter than
      a bar, in steps of 210; 3360 is a quarter). Key signature S (sharps
      positive, flats negative, -7..7, default 0); tempo Q quarters per minute
      (default 120); the title and composer lines of the first page. -o writes
      it as a score file; --json prints it (the default without -o).
  convert IN -o OUT.vlm [--keep-accidentals]
      Reads a score or template file and writes it as a score file.
      --keep-accidentals stores every accidental a note has, as the setting
      "VorzeichenBeibehalten" does in the program; without it (the setting's
      default, and what the other commands write) only accidentals set by
      hand are stored.
  dump FILE
      Prints the composition of a score or template file as JSON.
  layout FILE [--json]
      Runs spacing and page breaking on a score or template file and prints
      its systems (first bar, bar count, x origin, y, page, free space,
      overfull flag), its pages and each slice's x and width.
  insert FILE -o OUT.vlm --voice V --bar B [--offset TICKS] --pitch P --value TICKS [--mode M]
      Puts the cursor TICKS (default 0) into bar B in voice V and enters one
      note there as the score window does: pitch P (0..127, -1 a rest), value
      in ticks (3360 a quarter), mode M (default 0: replace; 1 shift the music
      on, 2 interactive, 3 grace note, 4/5 chord tone, 6 pitch only, 7 grace
      chord tone). A refused entry writes nothing and reports why.
  keys FILE -o OUT.vlm [--voice V] [--bar B] "KEYS"
      Types KEYS as the score window's key handler would, from the start of
      bar B (default 1) in voice V (default 1), and writes the result. KEYS
      is a space-separated list of key names as Qt writes them: C, Shift+C,
      Ctrl+Z, 8, ., #, Left, F4, Space, Backspace, Del, Shift+Right (marks a
      block), Ctrl+3 (tremolo), Ctrl+Ins (copy bars), Shift+Ins (paste),
      Shift+Del (cut), Ctrl+Del (empty the bars), I O U P Shift+P (stems),
      J K M N (heads), L (accidentals off), Y Shift+Y (tuplet bracket),
      Q Shift+Q Ctrl+Q ; (bar display), < Shift+< (double or halve the
      note), F3 (mark the next chord tone), PgUp PgDown (octave in chord
      mode), Ctrl+Return (system break), Ctrl+Left Ctrl+Right (move the
      note past its neighbour), Shift+Up Shift+Down (block over staff
      lines), W (mark the position's next symbol; M and N then step it),
      S (slur over the marked block).
      # or B straight after a letter sharpens or flattens the note just typed
      (C # is C sharp); elsewhere they act on the note at the cursor.
      Keys that are refused or change nothing are reported on standard error
      and typing goes on.
  glyphs -o OUT.png [--staff-space S] [--from G] [--to G] [--bitmaps]
      Draws every glyph of the glyph table (or glyphs G..G) in a labelled grid
      over a five-line staff at staff space S pixels (3..40, default 7), each on
      its line with a red mark at its reference point; --bitmaps draws them by
      the bitmap path instead of the music font.
  render FILE -o OUT.(png|svg|pdf) [--page N | --all] [--zoom PERCENT]
      Lays the score out and draws page N (default 1), or with --all every
      page, at PERCENT zoom (10..800, default 100). With --all a PDF is one
      file holding all pages; PNG and SVG hold one page each, so the pages go
      into OUT-1, OUT-2, ... (a score of one page into OUT itself).

Options:
  --help      this text
  --version   the program's version

A file cut short is read as far as it goes; standard error says that it
was incomplete.

Exit status: 0 success, 1 bad input, 2 wrong usage.
)";

// The lines of the help that belong to one command: its usage line and the
// indented description below it.
std::string Befehlshilfe(const std::string& name) {
    std::istringstream zeilen(Hilfe);
    std::string zeile, teil;
    bool drin = false;
    while (std::getline(zeilen, zeile)) {
        // Matching "  name " with the trailing space, or the bare "  name", keeps a command name
        // from matching as the prefix of a longer one.
        const bool kopf = zeile.rfind("  " + name + " ", 0) == 0 || zeile == "  " + name;
        if (kopf)
            drin = true;
        else if (drin && zeile.rfind("      ", 0) != 0)
            break;
        if (drin) teil += zeile + "\n";
    }
    // `substr(2)` drops the two-space indent of the usage line, so "  dump FILE" becomes "usage:
    // velmor-cli dump FILE". A name with no section gets the whole help.
    return teil.empty() ? std::string(Hilfe) : "usage: velmor-cli " + teil.substr(2);
}

// Commands write their warnings to std::cerr; while one runs, they go where
// the caller wants the errors.
class TWarnungsumleitung {
  public:
    // `std::cerr` takes over the caller's stream buffer, and the destructor puts the old buffer
    // back, also when a command throws. Copying is forbidden so the old buffer is restored exactly
    // once.
    explicit TWarnungsumleitung(std::ostream& fehler) : alt_(std::cerr.rdbuf(fehler.rdbuf())) {}
    ~TWarnungsumleitung() { std::cerr.rdbuf(alt_); }
    TWarnungsumleitung(const TWarnungsumleitung&) = delete;
    TWarnungsumleitung& operator=(const TWarnungsumleitung&) = delete;

  private:
    std::streambuf* alt_;
};

// One command: its name on the command line and the function that runs it.
struct Befehl {
    const char* name;
    int (*ausfuehren)(const std::vector<std::string>&, std::ostream&);
};
// `glyphs` and `render` exist only in builds with Qt, matching the declarations in `Befehle.h`.
constexpr Befehl Befehle[] = {
    {"new", BefehlNeu},
    {"convert", BefehlKonvertieren},
    {"dump", BefehlAuszug},
    {"layout", BefehlLayout},
    {"insert", BefehlEinfuegen},
    {"keys", BefehlTasten},
#ifdef VELMOR_MIT_QT
    {"glyphs", BefehlGlyphen},
    {"render", BefehlRendern},
#endif
};
} // namespace

int Ausfuehren(int argc, char** argv) {
    // `argv[0]`, the program name, is left out.
    std::vector<std::string> argumente(argv + 1, argv + argc);
    return Ausfuehren(argumente, std::cout, std::cerr);
}

int Ausfuehren(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler) {
    if (argumente.empty()) {
        fehler << "velmor-cli: no command given; try --help\n";
        return 2;
    }
    const std::string& name = argumente[0];
    // Help and version are recognised only as the first argument.
    if (name == "--help" || name == "-h" || name == "help") {
        aus << Hilfe;
        return 0;
    }
    if (name == "--version") {
        aus << "velmor-cli " << VELMOR_VERSION << "\n";
        return 0;
    }
    for (const Befehl& befehl : Befehle) {
        if (name != befehl.name) continue;
        // Only "--help" or "-h" directly after the command name selects the command's help;
        // anywhere later, it goes to the command itself.
        if (argumente.size() > 1 && (argumente[1] == "--help" || argumente[1] == "-h")) {
            aus << Befehlshilfe(name);
            return 0;
        }
        // The redirection is set up outside the try block, so it lasts through the catch handlers
        // and ends when this loop body is left.
        const TWarnungsumleitung umleitung(fehler);
        try {
            return befehl.ausfuehren({argumente.begin() + 1, argumente.end()}, aus);
        } catch (const Bedienfehler& e) {
            fehler << "velmor-cli " << name << ": " << e.what() << "\n";
            return 2;
        } catch (const std::exception& e) {
            fehler << "velmor-cli " << name << ": " << e.what() << "\n";
            return 1;
        }
    }
    fehler << "velmor-cli: unknown command '" << name << "'; try --help\n";
    return 2;
}

} // namespace velmor::cli
