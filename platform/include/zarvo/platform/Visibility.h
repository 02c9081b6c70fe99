#pragma once
#pragma GCC visibility push(default)

/// Marks a member of an installed class that only the library's own code calls, so that the shared
/// library keeps it to itself: for private members that no inline function of a header calls.
/// The install check refuses a library that exports such a member unmarked.
#define ZARVO_LIBRARY_ONLY [[gnu::visibility("hidden")]]

#pragma GCC visibility pop
