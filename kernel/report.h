// One way out for the kernel's glitches, errors and notices. Each message
// goes to the channel its caller names, because where a message appears is
// part of what it means: start-up failures are read on the terminal before
// any game text, memory failures must get out even when nothing else can,
// and a glitch met during play belongs in the game's output, where the log
// and a replay of it show it in its place.
#pragma once

enum class Channel {
    output_and_log,  // the pending output, and at once the log when one is open
    output,          // the pending output only (the log gets it when it is shown)
    standard_output, // straight to the terminal, before any game text
    standard_error,  // when nothing else can be trusted any more
};

// Formats as printf does and writes the message to the channel. A message in
// the pending output is never shifted into Dwarvish: it is the program's
// voice, not the player's character's.
[[gnu::format(printf, 2, 3)]] void report(Channel channel, const char* format, ...);
