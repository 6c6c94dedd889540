// Organometallic names in the contexts chemists write them: groups run
// together before a metal word ("methylphenylmercury", "tributylvinyltin"),
// an allyl group after a run that fills the central atom
// ("trimethylallylsilane"), and the carboxylate of a substituted metal centre
// ("tributyltin acetate"). Expected structures are OPSIN's unless a comment
// says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The groups before a metal word are all the metal's where they fit there,
// as before a hydride word; the ring or chain of the last group carries none
// of them.
TEST(OrganoelementContextReadings, GroupsRunTogetherBeforeMetalWord) {
  const NameCase cases[] = {
      {"methylphenylmercury", "C[Hg]c1ccccc1"},
      {"ethylphenylmercury", "CC[Hg]c1ccccc1"},
      {"methylethylmercury", "C[Hg]CC"},
      {"methylethylzinc", "C[Zn]CC"},
      {"ethylphenylzinc", "CC[Zn]c1ccccc1"},
      {"methylphenylcadmium", "C[Cd]c1ccccc1"},
      {"dimethylethylaluminium", "CC[Al](C)C"},
      {"dimethylphenylaluminium", "C[Al](C)c1ccccc1"},
      {"diethylphenylbismuth", "CC[Bi](CC)c1ccccc1"},
      {"trimethylphenyltin", "C[Sn](C)(C)c1ccccc1"},
      {"tributylphenyltin", "CCCC[Sn](CCCC)(CCCC)c1ccccc1"},
      {"triethylphenyllead", "CC[Pb](CC)(CC)c1ccccc1"},
      {"trimethylethyllead", "CC[Pb](C)(C)C"},
      {"tributylphenylgermanium", "CCCC[Ge](CCCC)(CCCC)c1ccccc1"},
      {"trimethylethylsilicon", "CC[Si](C)(C)C"},
      // With the anion word after the metal: it takes a bond of its own.
      {"dimethylphenyltin chloride", "C[Sn](C)(Cl)c1ccccc1"},
      {"dibutylphenyltin chloride", "CCCC[Sn](Cl)(CCCC)c1ccccc1"},
      // Vinyl and allyl as the last group (worked by hand: OPSIN puts the
      // alkyls on the vinyl or allyl and leaves the tin bare).
      {"tributylvinyltin", "CCCC[Sn](CCCC)(CCCC)C=C"},
      {"trimethylvinyltin", "C[Sn](C)(C)C=C"},
      {"tributylallyltin", "CCCC[Sn](CCCC)(CCCC)CC=C"},
      // As before: bracketed groups, a count that leaves no run, and a run
      // that leaves the metal no room beside its anion (tolylmagnesium).
      {"ethyl(phenyl)mercury", "CC[Hg]c1ccccc1"},
      {"tributyl(vinyl)tin", "CCCC[Sn](CCCC)(CCCC)C=C"},
      {"diethyldimethyllead", "CC[Pb](C)(C)CC"},
      {"ethylmercury chloride", "CC[Hg]Cl"},
      {"tetraethyllead", "CC[Pb](CC)(CC)CC"},
      {"4-methylphenylmagnesium bromide", "Cc1ccc(cc1)[Mg]Br"},
      {"p-methoxyphenylmagnesium bromide", "COc1ccc(cc1)[Mg]Br"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Where the metal has no room beside its anion the group's prefix is the
  // ring's, at a place the name does not give.
  const FailCase onRing[] = {
      {"methylphenylmagnesium bromide",
       "Unlocated prefix on a ring group: its place on the ring is not named"},
      {"methoxyphenylmagnesium bromide",
       "Unlocated prefix on a ring group: its place on the ring is not named"},
  };
  ExpectFailures(std::begin(onRing), std::end(onRing));
  // CAS headings put back in reading order.
  const NameCase headings[] = {
      {"Mercury, methylphenyl-", "C[Hg]c1ccccc1"},
      {"Zinc, ethylphenyl-", "CC[Zn]c1ccccc1"},
      {"Lead, triethylphenyl-", "CC[Pb](CC)(CC)c1ccccc1"},
  };
  ExpectCasStructures(std::begin(headings), std::end(headings));
}

// Three or more plain groups and an allyl that together fill a central atom
// are that atom's groups, as before vinyl (worked by hand: OPSIN reads a
// trimethylallyl group). Two may name a substituted allyl ("dimethylallyl")
// before a hydride; before "amine" they are the nitrogen's, as one is in
// "methylallylamine" (amine_group_readings_test.cpp).
TEST(OrganoelementContextReadings, AllylAfterRunThatFillsCentralAtom) {
  const NameCase cases[] = {
      {"trimethylallylsilane", "C[Si](C)(C)CC=C"},
      {"trimethylallylstannane", "C[Sn](C)(C)CC=C"},
      {"trimethylallyltin", "C[Sn](C)(C)CC=C"},
      {"trimethylallylammonium bromide", "C[N+](C)(C)CC=C.[Br-]"},
      {"tributylallylphosphonium bromide", "CCCC[P+](CCCC)(CCCC)CC=C.[Br-]"},
      // As before.
      {"allyltrimethylsilane", "C[Si](C)(C)CC=C"},
      {"N,N-dimethylallylamine", "CN(C)CC=C"},
      {"dimethylallylamine", "CN(C)CC=C"},
      {"trimethylvinylsilane", "C[Si](C)(C)C=C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The carboxylate of a substituted metal centre without a charge bonds to it
// as a halide does (OPSIN gives the same atoms as ions: M+ and the anion).
TEST(OrganoelementContextReadings, CarboxylateBondsToSubstitutedCentre) {
  const NameCase cases[] = {
      {"phenylmercury acetate", "CC(=O)O[Hg]c1ccccc1"},
      {"ethylmercury acetate", "CC(=O)O[Hg]CC"},
      {"methylmercury propionate", "CCC(=O)O[Hg]C"},
      {"phenylmercury benzoate", "O=C(O[Hg]c1ccccc1)c1ccccc1"},
      {"tributyltin acetate", "CCCC[Sn](CCCC)(CCCC)OC(C)=O"},
      {"tributyltin laurate", "CCCCCCCCCCCC(=O)O[Sn](CCCC)(CCCC)CCCC"},
      {"triphenyltin acetate", "CC(=O)O[Sn](c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"triethyllead acetate", "CC[Pb](CC)(CC)OC(C)=O"},
      {"ethylmagnesium acetate", "CC[Mg]OC(C)=O"},
      // As before: counted anions, silyl and stannyl esters, salts of a
      // lone metal or a cation.
      {"dibutyltin diacetate", "CCCC[Sn](CCCC)(OC(C)=O)OC(C)=O"},
      {"trimethylsilyl acetate", "CC(=O)O[Si](C)(C)C"},
      {"tributylstannyl acetate", "CCCC[Sn](CCCC)(CCCC)OC(C)=O"},
      {"sodium acetate", "CC(=O)[O-].[Na+]"},
      {"copper(II) acetate", "CC(=O)[O-].CC(=O)[O-].[Cu+2]"},
      {"tetrabutylammonium acetate", "CCCC[N+](CCCC)(CCCC)CCCC.CC(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An anion beside a metal left uncharged in a compound of its own, and no
// cation: the name would give a net charge (tributyltin and a free
// 2-ethylhexanoate; two triethylaluminium and three chlorides where the
// sesquichloride is Et3Al2Cl3). Refused; by hand.
TEST(OrganoelementContextReadings, AnionBesideUnchargedMetalCompoundFails) {
  const char* message =
      "The anion of the name has no cation to balance it: the metal stands in an uncharged "
      "compound";
  const FailCase cases[] = {
      {"tributyltin 2-ethylhexanoate", message},
      {"triphenyltin 4-chlorobenzoate", message},
      {"triethylaluminum sesquichloride", message},
      {"ethylaluminium sesquichloride", message},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
  // The anions a metal takes as a cation or bonds to read as before
  // (OPSIN's, but tributyltin acetate by hand: the acetate bonds to the tin,
  // where OPSIN draws the ion pair).
  const NameCase kept[] = {
      {"tributyltin acetate", "CCCC[Sn](CCCC)(CCCC)OC(C)=O"},
      {"tributyltin chloride", "CCCC[Sn](Cl)(CCCC)CCCC"},
      {"sodium acetate", "[Na+].CC([O-])=O"},
  };
  ExpectStructures(std::begin(kept), std::end(kept));
}

}  // namespace
