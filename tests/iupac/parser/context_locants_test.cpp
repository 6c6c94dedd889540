// Locants written where a group's word meets its context: N- before the
// group of an amine class name, a ring locant or o-, m-, p- after a
// multiplier and its hyphen, o-, m-, p- before a trivially named acid stem,
// and the 2 of "2-benzofuryl" run together with its ring. Expected
// structures are OPSIN's unless a comment says they were worked by hand
// (nitro groups in the pentavalent form the parser draws).
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// An N locant before the group of an amine class name names the amine's
// nitrogen, for a ring, an arylmethyl, an alkyl or an allyl group alike, in
// a salt and beside a ring locant.
TEST(ContextLocants, NLocatedPrefixesBeforeAmineGroup) {
  const NameCase cases[] = {
      {"N-methylcyclohexylamine", "CNC1CCCCC1"},
      {"N,N-dimethylbenzylamine", "CN(C)CC1=CC=CC=C1"},
      {"N-ethylcyclopentylamine", "C(C)NC1CCCC1"},
      {"N-isopropylbenzylamine", "C(C)(C)NCC1=CC=CC=C1"},
      {"N,N-diethylcyclobutylamine", "C(C)N(CC)C1CCC1"},
      {"N-benzylcyclopropylamine", "C(C1=CC=CC=C1)NC1CC1"},
      {"N-methylbenzylamine", "CNCC1=CC=CC=C1"},
      {"N-methylethylamine", "CNCC"},
      {"N-methylallylamine", "CNCC=C"},
      {"N-methylphenethylamine", "CNCCC1=CC=CC=C1"},
      {"N-phenylbenzylamine", "C1(=CC=CC=C1)NCC1=CC=CC=C1"},
      {"4-chloro-N-methylbenzylamine", "ClC1=CC=C(CNC)C=C1"},
      {"N-methyl-N-ethylbenzylamine", "CN(CC)CC1=CC=CC=C1"},
      {"N,N-dimethylbenzylamine hydrochloride", "Cl.CN(C)CC1=CC=CC=C1"},
      {"N-(2-hydroxyethyl)cyclohexylamine", "OCCNC1CCCCC1"},
      // The group and an alkyl-yl run together before the amine.
      {"N,N-dimethylcyclohexylmethylamine", "CN(C)CC1CCCCC1"},
      {"N-ethylcyclopropylmethylamine", "C(C)NCC1CC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // An unlocated group alone before benzyl stays on its ring, where its
  // place is not named, as before (two alkyls are the nitrogen's,
  // "dimethylbenzylamine").
  const FailCase failures[] = {
      {"methylbenzylamine", "Unlocated prefixes on a benzyl ring"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A multiplier, a hyphen, one locant and a ring group read with -yl: the
// locant is each copy's attachment, as in "di(1-naphthyl)".
TEST(ContextLocants, RingLocantAfterMultiplier) {
  const NameCase cases[] = {
      {"di-1-naphthyl ether", "C1(=CC=CC2=CC=CC=C12)OC1=CC=CC2=CC=CC=C12"},
      {"di-2-naphthyl sulfide", "C1=C(C=CC2=CC=CC=C12)SC1=CC2=CC=CC=C2C=C1"},
      {"di-2-naphthyl ketone", "C1=C(C=CC2=CC=CC=C12)C(=O)C1=CC2=CC=CC=C2C=C1"},
      {"di-2-pyridyl ketone", "N1=C(C=CC=C1)C(=O)C1=NC=CC=C1"},
      {"di-3-pyridyl ketone", "N1=CC(=CC=C1)C(=O)C=1C=NC=CC1"},
      {"di-2-thienyl ketone", "S1C(=CC=C1)C(=O)C=1SC=CC1"},
      {"di-2-pyridylamine", "N1=C(C=CC=C1)NC1=NC=CC=C1"},
      {"tri-2-furylphosphine", "O1C(=CC=C1)P(C=1OC=CC1)C=1OC=CC1"},
      {"tri-1-naphthylphosphine", "C1(=CC=CC2=CC=CC=C12)P(C1=CC=CC2=CC=CC=C12)C1=CC=CC2=CC=CC=C12"},
      {"di-2-pyridyl carbonate", "C(OC1=NC=CC=C1)(OC1=NC=CC=C1)=O"},
      {"tetra-2-pyridylmethane", "N1=C(C=CC=C1)C(C1=NC=CC=C1)(C1=NC=CC=C1)C1=NC=CC=C1"},
      {"bis(2-naphthyl) ether", "C1=C(C=CC2=CC=CC=C12)OC1=CC2=CC=CC=C2C=C1"},
      {"bis-2-pyridyl ketone", "N1=C(C=CC=C1)C(=O)C1=NC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Without a locant the naphthyl positions are not named (by hand).
  const char* names[] = {"dinaphthyl ether"};
  ExpectFailures(std::begin(names), std::end(names));
}

// "2-benzofuryl", "2-benzothienyl" and "2-benzofuran" run together with an
// ending are benzofuran-2-yl and the ending's locant; "2-benzofuran" with
// its own locants or alone stays the iso ring.
TEST(ContextLocants, TwoBenzofurylIsBenzofuran2yl) {
  const NameCase cases[] = {
      {"2-benzofuryl methyl ketone", "CC(=O)C=1OC2=C(C1)C=CC=C2"},
      {"2-benzofurylacetic acid", "O1C(=CC2=C1C=CC=C2)CC(=O)O"},
      {"2-benzothienylboronic acid", "S1C(=CC2=C1C=CC=C2)B(O)O"},
      {"2-benzofurancarboxylic acid", "O1C(=CC2=C1C=CC=C2)C(=O)O"},
      {"2-benzothiophenecarboxylic acid", "S1C(=CC2=C1C=CC=C2)C(=O)O"},
      {"2-benzofurancarbaldehyde", "O1C(=CC2=C1C=CC=C2)C=O"},
      {"2-benzofuranylboronic acid", "O1C(=CC2=C1C=CC=C2)B(O)O"},
      {"5-chloro-2-benzofurancarboxylic acid", "ClC=1C=CC2=C(C=C(O2)C(=O)O)C1"},
      {"ethyl 2-benzofurancarboxylate", "O1C(=CC2=C1C=CC=C2)C(=O)OCC"},
      {"di-2-benzofuryl ketone", "O1C(=CC2=C1C=CC=C2)C(=O)C=2OC1=C(C2)C=CC=C1"},
      {"2-benzofuran", "C=1OC=C2C1C=CC=C2"},
      {"1,3-dihydro-2-benzofuran", "C1OCC2=C1C=CC=C2"},
      {"2-benzofuran-1,3-dione", "C1(OC(C2=C1C=CC=C2)=O)=O"},
      {"2-benzofuran-1(3H)-one", "C1(OCC2=C1C=CC=C2)=O"},
      {"2-benzofuran-5-carboxylic acid", "C=1OC=C2C1C=CC(=C2)C(=O)O"},
      {"2-benzothiophene", "C=1SC=C2C1C=CC=C2"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The other trivial stems of benzo-fused rings with a number: the number is
// the ring position of the free bond.
TEST(ContextLocants, BenzoFusedRingStemGroups) {
  const NameCase cases[] = {
      {"3-benzofuryl methyl ketone", "CC(=O)C1=COC2=C1C=CC=C2"},
      {"2-benzofurylmethanol", "O1C(=CC2=C1C=CC=C2)CO"},
      {"3-benzothienylmethanol", "S1C=C(C2=C1C=CC=C2)CO"},
      {"2-indolylacetic acid", "N1C(=CC2=CC=CC=C12)CC(=O)O"},
      {"2-benzimidazolylmethanol", "N1=C(NC2=C1C=CC=C2)CO"},
      {"2-benzoxazolylmethanol", "O1C(=NC2=C1C=CC=C2)CO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// o-, m- and p- before a trivially named acid stem name the positions of its
// benzene ring from the carbon that bears the acid, with every ending and
// in the CAS ester and inverted forms.
TEST(ContextLocants, OrthoMetaParaOnAcidStems) {
  const NameCase cases[] = {
      {"p-nitrobenzoyl chloride", "O=N(=O)C1=CC=C(C(=O)Cl)C=C1"},
      {"o-aminobenzoic acid methyl ester", "COC(C1=C(C=CC=C1)N)=O"},
      {"p-hydroxybenzoic acid propyl ester", "C(CC)OC(C1=CC=C(C=C1)O)=O"},
      {"p-nitrobenzoic acid", "O=N(=O)C1=CC=C(C(=O)O)C=C1"},
      {"o-aminobenzoic acid", "NC1=C(C(=O)O)C=CC=C1"},
      {"m-nitrobenzoyl chloride", "O=N(=O)C=1C=C(C(=O)Cl)C=CC1"},
      {"methyl p-hydroxybenzoate", "OC1=CC=C(C(=O)OC)C=C1"},
      {"sodium p-hydroxybenzoate", "OC1=CC=C(C(=O)[O-])C=C1.[Na+]"},
      {"o-nitrobenzaldehyde", "O=N(=O)C1=C(C=O)C=CC=C1"},
      {"p-chlorobenzonitrile", "ClC1=CC=C(C#N)C=C1"},
      {"p-nitrobenzamide", "O=N(=O)C1=CC=C(C(=O)N)C=C1"},
      {"o-methoxybenzoic acid", "COC1=C(C(=O)O)C=CC=C1"},
      {"p-hydroxycinnamic acid", "OC1=CC=C(C=CC(=O)O)C=C1"},
      {"o-hydroxycinnamic acid", "OC1=C(C=CC(=O)O)C=CC=C1"},
      {"p-chloromandelic acid", "ClC1=CC=C(C(C(=O)O)O)C=C1"},
      {"o-methylhippuric acid", "CC1=C(C(NCC(=O)O)=O)C=CC=C1"},
      {"p-aminosalicylic acid", "NC=1C=C(C(C(=O)O)=CC1)O"},
      // "Benzoic acid, p-nitro-, ethyl ester" as the text pass uninverts it.
      {"p-nitro-Benzoic acid", "O=N(=O)C1=CC=C(C(=O)O)C=C1"},
      {"p-nitro-Benzoic acid ethyl ester", "O=N(=O)C1=CC=C(C(=O)OCC)C=C1"},
      // A dialkylamino prefix after the letter takes both alkyls.
      {"p-dimethylaminobenzaldehyde", "CN(C1=CC=C(C=O)C=C1)C"},
      {"ethyl p-dimethylaminobenzoate", "CN(C1=CC=C(C(=O)OCC)C=C1)C"},
      {"o-dichlorobenzene", "ClC1=C(C=CC=C1)Cl"},
      // The upper-case O stays the oxygen locant.
      {"O-aminobenzoic acid", "NOC(C1=CC=CC=C1)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// o-, m- and p- after a multiplier and its hyphen ("o-" keeps its case
// there) name each group's ring position.
TEST(ContextLocants, OrthoMetaParaAfterMultiplier) {
  const NameCase cases[] = {
      {"tri-o-tolylphosphine", "C1(=C(C=CC=C1)P(C1=C(C=CC=C1)C)C1=C(C=CC=C1)C)C"},
      {"tri-o-tolyl phosphate", "P(=O)(OC1=C(C=CC=C1)C)(OC1=C(C=CC=C1)C)OC1=C(C=CC=C1)C"},
      {"di-o-tolyl ether", "C=1(C(=CC=CC1)OC1=C(C=CC=C1)C)C"},
      {"di-m-tolyl ether", "C1(=CC(=CC=C1)OC=1C=C(C=CC1)C)C"},
      {"di-o-tolylguanidine", "C1(=C(C=CC=C1)NC(NC1=C(C=CC=C1)C)=N)C"},
      {"tetra-o-tolyltin", "C1(=C(C=CC=C1)[Sn](C1=C(C=CC=C1)C)(C1=C(C=CC=C1)C)C1=C(C=CC=C1)C)C"},
      {"penta-1,3-diene", "C=CC=CC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
