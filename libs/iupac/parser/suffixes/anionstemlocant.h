// A locant list written right before the chain stem of an anion word
// ("sodium 2-hexanoate", "ethyl 3-pentanoate") is that word's own, as in
// "2-hexanoic acid": it names the acid carbon, which only a chain end is.
#ifndef XQIUPAC_ANIONSTEMLOCANT_H
#define XQIUPAC_ANIONSTEMLOCANT_H

namespace XqIUPAC {

// Whether the word that the suffix at `suffix` ends is a locant list, a
// hyphen and the stem, with nothing else before the stem ("2-hexanoate"),
// so that the queued locants are the word's own and not those of the word
// before it ("1-methyl-4-phenyl-4-piperidinol propanoate"). `text` is the
// start of the name.
bool LocantsWrittenOnAnionStem(const char* text, const char* suffix);

}  // namespace XqIUPAC

#endif  // XQIUPAC_ANIONSTEMLOCANT_H
