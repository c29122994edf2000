#pragma once
// What a composition read from a file needs before it can be used: a first
// bar and its system when the file has none, the links between bars, parts
// and notes, the cursor and the current voice.
class TKomposition;

// Raises EBriskoFormatException when the chain does not begin with a bar.
void VervollstaendigeGeleseneKomposition(TKomposition& k);
