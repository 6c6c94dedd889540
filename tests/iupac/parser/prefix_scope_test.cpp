// Which part of a name a prefix belongs to: located prefixes before a blank
// and a ring parent, bis and tris run together with a compound prefix, and
// groups that an amino nitrogen cannot carry. Structures from OPSIN for the
// name or for a systematic name of the same compound (given in the comment).
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::NameCase;

// The prefixes before the blank are the ring's, as without the blank.
TEST(PrefixScope, LocatedPrefixesBeforeABlankAndARingParent) {
  const NameCase cases[] = {
      {"2-PHENYLAMINO-4-METHYL-5-ACETYL THIAZOLE", "C1(=CC=CC=C1)NC=1SC(=C(N1)C)C(C)=O"},
      {"2-methyl-5-phenyl thiophene", "CC=1SC(=CC1)C1=CC=CC=C1"},
      {"4-methyl-2-phenyl morpholine", "CN1CC(OCC1)C1=CC=CC=C1"},
      {"2-methyl-4-chloro pyrimidine", "CC1=NC=CC(=N1)Cl"},
      {"1-methyl-4-ethyl piperazine", "CN1CCN(CC1)CC"},
      {"1-ethyl-2-methyl benzene", "CCC1=C(C=CC=C1)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// bis and tris written straight before a simple prefix and an alkyl group
// multiply the compound prefix, as the brackets would.
TEST(PrefixScope, RunTogetherBisTrisTakeTheCompoundPrefix) {
  const NameCase cases[] = {
      // 2-amino-2-(hydroxymethyl)propane-1,3-diol
      {"trishydroxymethylaminomethane", "NC(CO)(CO)CO"},
      {"tris-hydroxymethylaminomethane", "NC(CO)(CO)CO"},
      {"1,1,1-TRISHYDROXYMETHYLETHANE", "OCC(C)(CO)CO"},
      {"bischloromethyl ether", "ClCOCCl"},
      {"1,4-bischloromethylbenzene", "ClCC1=CC=C(C=C1)CCl"},
      {"2,2-bishydroxymethylpropane-1,3-diol", "OCC(CO)(CO)CO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Three groups before amino are the parent's: the amino nitrogen takes two.
TEST(PrefixScope, GroupsBeyondTheAminoNitrogenGoToTheParent) {
  const NameCase cases[] = {
      // 2-amino-2-(hydroxymethyl)propane-1,3-diol
      {"tris(hydroxymethyl)aminomethane", "NC(CO)(CO)CO"},
      {"tris(hydroxymethyl)methylammonium", "C(CO)(CO)(CO)[NH3+]"},  // by hand
      {"bis(methoxymethyl)amine", "COCNCOC"},
      {"dimethylaminomethane", "CN(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A stretch of prefixes ended by a hyphen whose locants the parent cannot
// all place belongs to the group named just after the hyphen; locants that
// fit the parent stay there, and locants that fit neither fail the name.
TEST(PrefixScope, LocantsTheParentLacksBelongToTheNextGroup) {
  const NameCase cases[] = {
      {"3,5-dibromo-4-hydroxyphenylpyruvic acid", "C1=C(C=C(C(=C1Br)O)Br)CC(=O)C(=O)O"},
      {"3,5-dichloro-4-hydroxyphenylpropane", "ClC=1C=C(C=C(C1O)Cl)CCC"},
      {"3,5-dichloro-4-hydroxy-phenylpropane", "ClC=1C=C(C=C(C1O)Cl)CCC"},
      {"2,4-dichloro-phenylacetic acid", "ClC1=C(C=CC(=C1)Cl)CC(=O)O"},
      {"4-chloro-phenylpropane", "ClC1=CC=C(C=C1)CCC"},
      {"1-chloro-4-methyl-benzene", "ClC1=CC=C(C=C1)C"},
      // stretches in a row go together; a located phenyl is one of them
      {"2-methyl-4-chloro-phenylpropane", "CC1=C(C=CC(=C1)Cl)CCC"},
      {"2-[3-(1-Methoxycarbonyl-2-phenyl-ethoxycarbonylmethyl)-phenylsulfanylmethyl]-benzoic "
       "acid",
       "COC(=O)C(CC1=CC=CC=C1)OC(=O)CC=1C=C(C=CC1)SCC1=C(C(=O)O)C=CC=C1"},
      {"[1-(1-Methyl-4,5-Dioxo-Pent-2-Enylcarbamoyl)-2-Phenyl-Ethyl]-Carbamic Acid Benzyl "
       "Ester",
       "C(C1=CC=CC=C1)OC(NC(CC1=CC=CC=C1)C(NC(C=CC(C=O)=O)C)=O)=O"},
      // a locant on a parent of one position (methyl) is the next group's
      {"2-[4-(1-Phenyl-but-3-enyloxycarbonylmethyl)-phenylsulfanylmethyl]-benzoic acid",
       "C1(=CC=CC=C1)C(CC=C)OC(=O)CC1=CC=C(C=C1)SCC1=C(C(=O)O)C=CC=C1"},
      {"1-hydroxy-cyclohexylmethyl acetate", "C(C)(=O)OCC1(CCCCC1)O"},
      {"N-{5-(4-Fluoro-phenyl)-4-[1-(4-fluoro-phenyl)-1H-indol-4-ylmethyl]-3-oxo-3,4-dihydro-"
       "pyrazin-2-yl}-2-methylamino-propionamide",
       "FC1=CC=C(C=C1)C=1N(C(C(=NC1)NC(C(C)NC)=O)=O)CC1=C2C=CN(C2=CC=C1)C1=CC=C(C=C1)F"},
      // unless that group has no hydrogen there: phenyl's position 1 is its
      // attachment (by hand: chloro(phenyl)methyl, as read before)
      {"(1-chloro-phenylmethyl)benzene", "ClC(C1=CC=CC=C1)C1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // The parent's position 2 also takes the phenyl: 2-chloro-2-phenylacetic
  // acid or (2-chlorophenyl)acetic acid, which OPSIN and catalogues mean; the
  // name does not tell.
  const char* names[] = {"3,7-dichloro-phenylpropane", "2-chloro-phenylacetic acid"};
  ExpectFailures(std::begin(names), std::end(names));
}

// In a bracket that ends in phenylmethyl, unlocated one-atom prefixes
// before the phenyl are the methyl's; without the bracket, or with a
// locant, they stay on the ring.
TEST(PrefixScope, BracketedPhenylmethylTakesTheUnlocatedPrefixes) {
  const NameCase cases[] = {
      {"1-chloro-2-(chlorophenylmethyl)benzene", "ClC1=C(C=CC=C1)C(C1=CC=CC=C1)Cl"},
      {"2-(chlorophenylmethyl)pyridine", "ClC(C1=NC=CC=C1)C1=CC=CC=C1"},
      {"(hydroxyphenylmethyl)benzene", "OC(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"(methylphenylmethyl)benzene", "CC(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"(4-chlorophenylmethyl)benzene", "ClC1=CC=C(C=C1)CC1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Without the bracket the chloro stays on the ring, whose place it does
  // not name.
  ExpectFailureWithText("chlorophenylmethylbenzene",
                        "Unlocated prefix on a ring group: its place on the ring is not named");
}

// Prefixes in a bracket right after prefixes that wait for the next group
// go with them to that group; unlocated methyls before an alkoxy group and
// a silicon group are the silicon's.
TEST(PrefixScope, SiliconGroupsTakeTheirPrefixes) {
  const NameCase cases[] = {
      {"tert-butyl(dimethyl)siloxycyclohexane", "O([Si](C)(C)C(C)(C)C)C1CCCCC1"},
      {"tert-butyl(diphenyl)silyloxybenzene",
       "[Si](C1=CC=CC=C1)(C1=CC=CC=C1)(C(C)(C)C)OC1=CC=CC=C1"},
      {"chloro(dimethyl)silane", "Cl[SiH](C)C"},
      {"(3-dimethylethoxysilylpropyl)benzene", "C[Si](CCCC1=CC=CC=C1)(OCC)C"},
      {"dimethylethoxysilane", "C[SiH](OCC)C"},
      {"dimethylethoxysilylbenzene", "C[Si](OCC)(C)C1=CC=CC=C1"},
      {"trimethylmethoxysilane", "C[Si](OC)(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
