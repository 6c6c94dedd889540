// Ring parents and their retained o-, m- and p- names in the contexts a
// chemist writes them: anhydrides, esters and salts of the anisic and
// toluic stems, unlocated prefixes on the xylenes and the tolyl stems,
// terphenyl's numbering, and cis or trans inside parentheses. Expected
// structures are OPSIN's unless a comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The acid of an o-, m- or p- stem makes its anhydride, its esters and its
// salts as the other acid stems do; an aldehyde's carbon keeps its hydrogen.
TEST(RingContextReadings, OrthoMetaParaAcidDerivatives) {
  const NameCase cases[] = {
      {"o-toluic anhydride", "Cc1ccccc1C(=O)OC(=O)c1ccccc1C"},
      {"m-toluic anhydride", "Cc1cccc(c1)C(=O)OC(=O)c1cccc(C)c1"},
      {"p-anisic anhydride", "COc1ccc(cc1)C(=O)OC(=O)c1ccc(OC)cc1"},
      {"methyl p-toluate", "COC(=O)c1ccc(C)cc1"},
      {"ethyl m-anisate", "CCOC(=O)c1cccc(OC)c1"},
      {"methyl 3-chloro-p-toluate", "COC(=O)c1ccc(C)c(Cl)c1"},
      {"sodium p-toluate", "[Na+].Cc1ccc(cc1)C([O-])=O"},
      {"calcium p-toluate", "[Ca+2].Cc1ccc(cc1)C([O-])=O.Cc1ccc(cc1)C([O-])=O"},
      {"p-toluic acid methyl ester", "COC(=O)c1ccc(C)cc1"},
      {"o-anisic acid ethyl ester", "CCOC(=O)c1ccccc1OC"},
      {"3-chloro-p-anisaldehyde", "COc1ccc(C=O)cc1Cl"},
      {"p-anisaldehyde oxime", "COc1ccc(C=NO)cc1"},
      // Already read before: the acid and its amide.
      {"p-toluic acid", "Cc1ccc(cc1)C(=O)O"},
      {"o-toluamide", "Cc1ccccc1C(N)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An unlocated prefix on a xylene or an o- stem goes to the ring (the
// methyl carbon is alpha), never to the methyl.
TEST(RingContextReadings, UnlocatedPrefixesOnMethylBenzenes) {
  const NameCase cases[] = {
      {"chloro-p-xylene", "Cc1ccc(C)c(Cl)c1"},
      {"chloro-o-xylene", "Cc1cccc(Cl)c1C"},
      {"chloro-m-xylene", "Cc1cccc(C)c1Cl"},
      {"2,5-dichloro-p-xylene", "Cc1cc(Cl)c(C)cc1Cl"},
      // The methyl carbons stay alpha.
      {"alpha,alpha'-dichloro-p-xylene", "ClCc1ccc(CCl)cc1"},
      {"alpha-bromo-p-tolunitrile", "BrCc1ccc(C#N)cc1"},
      {"alpha-chloro-o-toluic acid", "ClCc1ccccc1C(=O)O"},
      {"4-chloro-o-tolyl acetate", "CC(=O)Oc1ccc(Cl)cc1C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // On the tolyl group the methyl and the ester's bond leave the free places
  // unlike (3-, 4-, 5- or 6-chloro-o-tolyl), as a suffix group does in
  // "chloro-o-toluic acid": the unlocated prefix fails.
  const FailCase openPlaces[] = {
      {"chloro-o-tolyl acetate",
       "Unlocated prefix on a ring group: its place on the ring is not named"},
  };
  ExpectFailures(std::begin(openPlaces), std::end(openPlaces));
}

// Terphenyl is 1,1':4',1''-terphenyl (2' for o, 3' for m): plain locants
// name a terminal ring, primed ones the middle ring.
TEST(RingContextReadings, TerphenylNumbering) {
  const NameCase cases[] = {
      {"p-terphenyl", "c1ccc(cc1)-c1ccc(cc1)-c1ccccc1"},
      {"o-terphenyl", "c1ccc(cc1)-c1ccccc1-c1ccccc1"},
      {"m-terphenyl", "c1ccc(cc1)-c1cccc(c1)-c1ccccc1"},
      {"4-chloro-p-terphenyl", "Clc1ccc(cc1)-c1ccc(cc1)-c1ccccc1"},
      {"4-methyl-m-terphenyl", "Cc1ccc(cc1)-c1cccc(c1)-c1ccccc1"},
      {"2'-methyl-p-terphenyl", "Cc1cc(ccc1-c1ccccc1)-c1ccccc1"},
      {"4'-chloro-o-terphenyl", "Clc1ccc(c(c1)-c1ccccc1)-c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// (cis)- and (trans)- read as the words outside parentheses: the double
// bond takes the configuration; a ring that cannot take it fails, as for
// the bare words, instead of losing it.
TEST(RingContextReadings, CisTransInParentheses) {
  const NameCase cases[] = {
      {"(cis)-but-2-ene", "C/C=C\\C"},
      {"(trans)-stilbene", "c1ccc(cc1)/C=C/c1ccccc1"},
      {"(trans)-but-2-enoic acid", "C/C=C/C(=O)O"},
      {"(cis)-9-octadecenoic acid", "CCCCCCCC/C=C\\CCCCCCCC(=O)O"},
      // A name with its own stereocentres keeps them: the word restates
      // them (the Drug Repurposing Hub's structure of dorzolamide).
      {"(+)-(trans)-dorzolamide", "CCN[C@H]1C[C@H](C)S(=O)(=O)c2sc(cc12)S(N)(=O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"(cis)-1,2-dimethylcyclohexane", "cis or trans relating ring atoms"},
      {"(trans)-2-methylcyclohexanol", "cis or trans relating ring atoms"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
