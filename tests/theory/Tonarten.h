#pragma once
// The 15 key signatures from seven flats to seven sharps with their major and
// natural-minor scales, spelled out by hand. The tests derive their expected
// values from these spellings, not from the code under test.
#include <array>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace testtonarten {

struct Tonartzeile {
    int Vorzeichen;
    const char* Dur;  // the major scale from its tonic
    const char* Moll; // the natural minor scale from its tonic
};

inline const std::array<Tonartzeile, 15> Alle{{
    {-7, "Cb Db Eb Fb Gb Ab Bb", "Ab Bb Cb Db Eb Fb Gb"},
    {-6, "Gb Ab Bb Cb Db Eb F", "Eb F Gb Ab Bb Cb Db"},
    {-5, "Db Eb F Gb Ab Bb C", "Bb C Db Eb F Gb Ab"},
    {-4, "Ab Bb C Db Eb F G", "F G Ab Bb C Db Eb"},
    {-3, "Eb F G Ab Bb C D", "C D Eb F G Ab Bb"},
    {-2, "Bb C D Eb F G A", "G A Bb C D Eb F"},
    {-1, "F G A Bb C D E", "D E F G A Bb C"},
    {0, "C D E F G A B", "A B C D E F G"},
    {1, "G A B C D E F#", "E F# G A B C D"},
    {2, "D E F# G A B C#", "B C# D E F# G A"},
    {3, "A B C# D E F# G#", "F# G# A B C# D E"},
    {4, "E F# G# A B C# D#", "C# D# E F# G# A B"},
    {5, "B C# D# E F# G# A#", "G# A# B C# D# E F#"},
    {6, "F# G# A# B C# D# E#", "D# E# F# G# A# B C#"},
    {7, "C# D# E# F# G# A# B#", "A# B# C# D# E# F# G#"},
}};

// One spelled note: its letter's natural pitch class, its alteration and the
// pitch class it sounds.
struct Note {
    std::string Name;
    int Stammton;   // natural pitch class of the letter
    int Alteration; // -2..+2
    int Tonklasse;  // sounding pitch class
};

inline int StammtonVon(char buchstabe) {
    switch (buchstabe) {
    case 'C':
        return 0;
    case 'D':
        return 2;
    case 'E':
        return 4;
    case 'F':
        return 5;
    case 'G':
        return 7;
    case 'A':
        return 9;
    case 'B':
        return 11;
    }
    throw std::invalid_argument("no note letter");
}

inline Note Lies(const std::string& name) {
    Note note{name, StammtonVon(name.at(0)), 0, 0};
    for (size_t i = 1; i < name.size(); ++i)
        note.Alteration += name[i] == '#' ? 1 : name[i] == 'b' ? -1 : 0;
    note.Tonklasse = ((note.Stammton + note.Alteration) % 12 + 12) % 12;
    return note;
}

inline std::vector<Note> Skala(const char* text) {
    std::istringstream ein(text);
    std::vector<Note> noten;
    std::string name;
    while (ein >> name)
        noten.push_back(Lies(name));
    return noten;
}

// The scale as ascending MIDI keys, its tonic in the octave from middle C.
inline std::vector<int> Tasten(const std::vector<Note>& skala) {
    std::vector<int> tasten;
    int basis = 60 + skala.front().Tonklasse;
    for (const Note& n : skala)
        tasten.push_back(basis + ((n.Tonklasse - skala.front().Tonklasse) % 12 + 12) % 12);
    return tasten;
}

// The scale as a pitch-class set relative to its tonic.
inline unsigned RelativeMenge(const std::vector<Note>& skala) {
    unsigned menge = 0;
    for (const Note& n : skala)
        menge |= 1u << (((n.Tonklasse - skala.front().Tonklasse) % 12 + 12) % 12);
    return menge;
}

} // namespace testtonarten
