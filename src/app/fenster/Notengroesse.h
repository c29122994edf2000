#pragma once
// < and Shift+<: the note at the cursor at twice or half its value, entered
// again at its place as a letter key would enter it. A longer note takes the
// room of what follows it in its voice, as typing it there would; a shorter
// one leaves a rest behind it, so the music after it keeps its place. The
// chord, the note's own settings and the cursor stay with the note.
class TNotenfenster;

// Answers whether the note changed; false without a note (or rest) at the
// cursor, or when twice (half) the value is no note value.
bool VergroessereNote(TNotenfenster& fenster);
bool VerkleinereNote(TNotenfenster& fenster);
