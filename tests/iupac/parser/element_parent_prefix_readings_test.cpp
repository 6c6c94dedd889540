// Unlocated groups run together before the last group of a one-atom element
// parent (tin, stannane, germane, aluminium, borane, phosphine, phosphonium,
// ammonium, mercury): where the run and that group fill the element's bonds,
// each is the element's own and none carries another. Expected structures
// are OPSIN's unless a comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectStructures;
using XqTest::NameCase;

// An alkoxy or an unsaturated chain group last: the alkyls before it are
// the element's, not the alkoxy's or the ethenyl's.
TEST(ElementParentPrefixReadings, RunThatFillsTheElement) {
  const NameCase cases[] = {
      {"tributylmethoxytin", "CCCC[Sn](CCCC)(CCCC)OC"},
      {"tributylmethoxystannane", "CCCC[Sn](CCCC)(CCCC)OC"},
      {"trimethylethoxytin", "C[Sn](C)(C)OCC"},
      {"triethylmethoxygermane", "CC[Ge](CC)(CC)OC"},
      {"triethylmethoxysilane", "CC[Si](CC)(CC)OC"},
      {"diethylethoxyaluminium", "CC[Al](CC)OCC"},
      {"diethylmethoxyaluminium", "CC[Al](CC)OC"},
      {"diethylmethoxyborane", "CCB(CC)OC"},
      {"dimethylethoxyphosphine", "CP(C)OCC"},
      {"trimethylethoxyplumbane", "C[Pb](C)(C)OCC"},
      {"dibutylethoxystibine", "CCCC[Sb](CCCC)OCC"},
      {"tributylethenyltin", "CCCC[Sn](CCCC)(CCCC)C=C"},
      {"tributylethenylstannane", "CCCC[Sn](CCCC)(CCCC)C=C"},
      // Onium words: the aryl groups before a benzyl or an alkyl fill the
      // central atom; on the benzyl ring they would have no positions.
      {"triphenylbenzylphosphonium chloride", "[Cl-].C(c1ccccc1)[P+](c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"triethylbenzylammonium chloride", "[Cl-].CC[N+](CC)(CC)Cc1ccccc1"},
      // By hand: OPSIN puts the phenyls on the allyl, vinyl or alkyl group,
      // leaving a PH3+ that a chemist would never name so; the reagents meant
      // are allyl-, vinyl-, ethyl- and methyltriphenylphosphonium bromide.
      {"triphenylallylphosphonium bromide", "[Br-].C=CC[P+](c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"triphenylvinylphosphonium bromide", "[Br-].C=C[P+](c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"triphenylethylphosphonium bromide", "[Br-].CC[P+](c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"triphenylmethylphosphonium bromide", "[Br-].C[P+](c1ccccc1)(c1ccccc1)c1ccccc1"},
      // By hand: ethoxytriphenylsilane; OPSIN reads a triphenylethoxy group
      // on SiH3.
      {"triphenylethoxysilane", "CCO[Si](c1ccccc1)(c1ccccc1)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A metal that takes two groups: the one group before the last is the
// metal's too.
TEST(ElementParentPrefixReadings, RunThatFillsADivalentMetal) {
  const NameCase cases[] = {
      {"ethylmethoxymercury", "CC[Hg]OC"},
      {"methylethoxyzinc", "C[Zn]OCC"},
      {"ethylethenylmagnesium", "CC[Mg]C=C"},
      // By hand: OPSIN reads a benzyloxy and a styryl group on a metal left
      // with one bond.
      {"phenylmethoxymercury", "CO[Hg]c1ccccc1"},
      {"phenylethenylmercury", "C=C[Hg]c1ccccc1"},
      // Readings that were right stay so.
      {"phenylmethylmercury", "C[Hg]c1ccccc1"},
      {"benzylmethylmercury", "C[Hg]Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// CAS headings put back in reading order take the same rule.
TEST(ElementParentPrefixReadings, CasHeadings) {
  const NameCase cases[] = {
      {"Stannane, tributylmethoxy-", "CCCC[Sn](CCCC)(CCCC)OC"},
      {"Stannane, tributylethenyl-", "CCCC[Sn](CCCC)(CCCC)C=C"},
      {"Tin, tributylethenyl-", "CCCC[Sn](CCCC)(CCCC)C=C"},
      {"Silane, ethoxytrimethyl-", "CCO[Si](C)(C)C"},
  };
  ExpectCasStructures(std::begin(cases), std::end(cases));
}

// Alkyls before a methoxy, ethoxy or phenoxy group that fit on a hydride's
// atom with it, and a run that fills the atom beside a phenoxy, are the
// atom's: on the oxy group their places would be a guess.
TEST(ElementParentPrefixReadings, RunBeforeAnOxyGroup) {
  const NameCase cases[] = {
      {"tert-butylmethoxydimethylsilane", "CO[Si](C)(C)C(C)(C)C"},
      {"tert-butylethoxydimethylsilane", "CCO[Si](C)(C)C(C)(C)C"},
      {"isopropylmethoxydimethylsilane", "CO[Si](C)(C)C(C)C"},
      {"ethylmethoxydimethylsilane", "CC[Si](C)(C)OC"},
      {"dimethylethoxyphenylsilane", "CCO[Si](C)(C)c1ccccc1"},
      {"tert-butylmethoxydiphenylsilane", "CO[Si](c1ccccc1)(c1ccccc1)C(C)(C)C"},
      {"tert-butyldimethylphenoxysilane", "CC(C)(C)[Si](C)(C)Oc1ccccc1"},
      {"methylphenoxysilane", "C[SiH2]Oc1ccccc1"},
      {"dimethylphenoxysilane", "C[SiH](C)Oc1ccccc1"},
      {"trimethylphenoxysilane", "C[Si](C)(C)Oc1ccccc1"},
      {"chlorodimethylphenoxysilane", "C[Si](C)(Cl)Oc1ccccc1"},
      {"methyldiphenylphenoxysilane", "C[Si](Oc1ccccc1)(c1ccccc1)c1ccccc1"},
      {"dimethylphenoxyphosphine", "CP(C)Oc1ccccc1"},
      {"diethylphenoxyborane", "CCB(CC)Oc1ccccc1"},
      {"tributylphenoxystannane", "CCCC[Sn](CCCC)(CCCC)Oc1ccccc1"},
      {"trimethylphenoxygermane", "C[Ge](C)(C)Oc1ccccc1"},
      // By hand: OPSIN reads a benzyloxy or benzhydryloxy group on a silicon
      // left with hydrogens; the run fills the silicon, as in
      // "triphenylethoxysilane".
      {"phenylmethoxydimethylsilane", "CO[Si](C)(C)c1ccccc1"},
      {"diphenylmethoxymethylsilane", "CO[Si](C)(c1ccccc1)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase headings[] = {
      {"Silane, (1,1-dimethylethyl)methoxydimethyl-", "CO[Si](C)(C)C(C)(C)C"},
      {"Silane, (1,1-dimethylethyl)methoxydiphenyl-", "CO[Si](c1ccccc1)(c1ccccc1)C(C)(C)C"},
      {"Silane, (1,1-dimethylethyl)diphenylmethoxy-", "CO[Si](c1ccccc1)(c1ccccc1)C(C)(C)C"},
      {"Silane, (1,1-dimethylethyl)dimethylphenoxy-", "CC(C)(C)[Si](C)(C)Oc1ccccc1"},
      {"Stannane, tributylphenoxy-", "CCCC[Sn](CCCC)(CCCC)Oc1ccccc1"},
  };
  ExpectCasStructures(std::begin(headings), std::end(headings));
}

// The oxy group keeps the groups a longer alkoxy carries, those in brackets
// or with locants, and an aryl run that does not fill the central atom. By
// hand: the 2-ethylhexyloxy reading.
TEST(ElementParentPrefixReadings, RunThatStaysOnTheOxyGroup) {
  const NameCase cases[] = {
      {"ethylhexyloxydimethylsilane", "CCCCC(CC)CO[SiH](C)C"},
      {"diphenylmethoxysilane", "[SiH3]OC(c1ccccc1)c1ccccc1"},
      {"(4-chlorophenyl)methoxydimethylsilane", "C[SiH](C)OCc1ccc(Cl)cc1"},
      {"2,6-dimethylphenoxysilane", "Cc1cccc(C)c1O[SiH3]"},
      {"tert-butyldimethyl(4-methylphenoxy)silane", "Cc1ccc(O[Si](C)(C)C(C)(C)C)cc1"},
      {"ethoxydimethylvinylsilane", "CCO[Si](C)(C)C=C"},
      {"dimethoxymethylphenylsilane", "CO[Si](C)(OC)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Nesting stays where brackets say so, where the counts do not fill the
// element, before an amine or a silyl group, and on carbon parents.
TEST(ElementParentPrefixReadings, NestingThatStays) {
  const NameCase cases[] = {
      {"tributyl(methoxymethyl)stannane", "CCCC[Sn](CCCC)(CCCC)COC"},
      {"(diphenylmethyl)silane", "[SiH3]C(c1ccccc1)c1ccccc1"},
      {"triphenylmethylamine", "NC(c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"diphenylmethylamine", "NC(c1ccccc1)c1ccccc1"},
      {"triphenylmethylbenzene", "c1ccc(cc1)C(c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"dimethylaminopropyltrimethoxysilane", "CN(C)CCC[Si](OC)(OC)OC"},
      {"trimethylsilylmethyllithium", "C[Si](C)(C)C[Li]"},
      {"diphenylmethylsilylbenzene", "[SiH2](c1ccccc1)C(c1ccccc1)c1ccccc1"},
      // Readings that were right stay so.
      {"trimethylethoxysilane", "C[Si](C)(C)OCC"},
      {"dimethyldiethoxysilane", "C[Si](C)(OCC)OCC"},
      {"trimethylchlorosilane", "C[Si](C)(C)Cl"},
      {"dibutyldimethoxytin", "CCCC[Sn](CCCC)(OC)OC"},
      {"tetrabutyltin", "CCCC[Sn](CCCC)(CCCC)CCCC"},
      {"tributylchlorostannane", "CCCC[Sn](CCCC)(CCCC)Cl"},
      {"diethylchloroaluminium", "CC[Al](CC)Cl"},
      {"tributylvinyltin", "CCCC[Sn](CCCC)(CCCC)C=C"},
      {"dimethylphenylphosphine", "CP(C)c1ccccc1"},
      {"methyltriphenylphosphonium iodide", "[I-].C[P+](c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"benzyltriphenylphosphonium chloride", "[Cl-].C(c1ccccc1)[P+](c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"tetrabutylammonium bromide", "[Br-].CCCC[N+](CCCC)(CCCC)CCCC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
