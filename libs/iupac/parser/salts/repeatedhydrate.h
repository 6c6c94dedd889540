// A second hydrate word after a compound: "sodium carbonate monohydrate
// monohydrate", "copper sulfate dihydrate trihydrate" give the water twice;
// adding the counts guesses at a name that is garbled.
#ifndef XQIUPAC_REPEATEDHYDRATE_H
#define XQIUPAC_REPEATEDHYDRATE_H

namespace XqIUPAC {

// Whether the component of the (normalised) name that ends at position
// already holds a hydrate word; true, with a message, where it does.
bool HydrateAlreadyNamed(const char* text, const char* position);

}  // namespace XqIUPAC

#endif  // XQIUPAC_REPEATEDHYDRATE_H
