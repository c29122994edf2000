#pragma once
// Consistency check of a composition's slice chain and note data, for the
// tests, the fuzzers and the readers. Answers the first violation in words,
// or nullopt when the composition is consistent.
//
// Checked, in chain order:
//  * the chain: the head has no predecessor, every slice's predecessor link
//    points at the slice before it, the chain ends (a chain that runs in a
//    circle raises EMetasatzException "Loop", as every walk does); the head
//    starts a bar; every slice has a positive duration; use counts lie in
//    0..255; the cursor, its bar start and the mark point into the chain;
//  * the bars: every bar's back link (VorigerTakt) points at the previous bar
//    and its part link (Teilanfang) at the bar owning the part record in
//    force;
//  * the note data, voice by voice: an entry covers GetFragmentwertReal ticks
//    from its slice. Entries do not overlap, end on a slice
//    boundary and within their bar (so a bar's slices add up to what its
//    notes cover); every fragment points at a live note of its own voice and
//    directly continues it; the fragment values of a note and its fragments
//    add up to exactly the note's value; chord-tone positions of a fragment
//    point at chord tones of that note.
#include <optional>
#include <string>

class TKomposition;

std::optional<std::string> PruefeKonsistenz(const TKomposition& k);
