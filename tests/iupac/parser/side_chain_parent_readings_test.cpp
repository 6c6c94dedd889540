// Unlocated prefixes before a benzene parent that carries a carbon side
// chain (toluene, cumene, styrene, and the phenyl group before ethylene or
// acetylene): the ring and the chain both take them, and chemists mean the
// ring isomers (chlorotoluene and dinitrotoluene are sold as the o-, m- and
// p- or the 2,4- and 2,6-isomers, aminotoluene is toluidine) or, for
// nitrostyrene, the ring isomers and beta-nitrostyrene, so the names that
// give no place fail; located forms, alpha or beta for the side chain and
// the trihalomethyl of toluene's trivial names read. Expected structures are
// OPSIN's (nitro written N(=O)=O, as our reader draws it) unless a comment
// says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqIUPAC::UninvertCasName;
using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kSideChain = "their places on the ring (o-, m- or p-) are not named";

// OPSIN puts those on toluene and cumene on the side chain (benzyl
// chloride, phenylnitromethane, benzylamine, ethylbenzene) and those on
// styrene on the ring or on beta; by hand they name ring isomers, or ring
// and chain isomers, whose places the name leaves open.
TEST(SideChainParentReadings, UnlocatedPrefixesBeforeSideChainParentsFail) {
  const FailCase failures[] = {
      {"chlorotoluene", kSideChain},       {"bromotoluene", kSideChain},
      {"fluorotoluene", kSideChain},       {"nitrotoluene", kSideChain},
      {"dinitrotoluene", kSideChain},      {"dichlorotoluene", kSideChain},
      {"aminotoluene", kSideChain},        {"aminotoluene hydrochloride", kSideChain},
      {"hydroxytoluene", kSideChain},      {"methoxytoluene", kSideChain},
      {"methyltoluene", kSideChain},       {"ethyltoluene", kSideChain},
      {"chloronitrotoluene", kSideChain},  {"chloro-4-nitrotoluene", kSideChain},
      {"chloro-toluene", kSideChain},      {"tert-butyltoluene", kSideChain},
      {"isopropyltoluene", kSideChain},    {"benzyltoluene", kSideChain},
      {"chloromethyltoluene", kSideChain}, {"chlorotoluenesulfonic acid", kSideChain},
      {"CHLOROTOLUENE", kSideChain},       {"chlorotoluol", kSideChain},
      {"nitrotoluol", kSideChain},         {"chlorocumene", kSideChain},
      {"nitrocumene", kSideChain},         {"ethylcumene", kSideChain},
      {"chlorostyrene", kSideChain},       {"nitrostyrene", kSideChain},
      {"methylstyrene", kSideChain},       {"dichlorostyrene", kSideChain},
      {"dimethylstyrene", kSideChain},     {"hydroxystyrene", kSideChain},
      {"CHLOROSTYRENE", kSideChain},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("Toluene, chloro-").c_str(), kSideChain);
}

// A blank between the prefixes and the parent changes nothing where the
// parent word stands alone: "chloro toluene" is chlorotoluene (OPSIN gives
// benzyl chloride), "chloro aniline" chloroaniline. Before an anion or an
// amide the group is the ester's or the amide's ("methyl
// toluene-4-sulfonate", "methyl p-toluenesulfonamide").
TEST(SideChainParentReadings, BlankBeforeSideChainParentChangesNothing) {
  const FailCase failures[] = {
      {"chloro toluene", kSideChain},
      {"nitro toluene", kSideChain},
      {"methyl toluene", kSideChain},
      {"dichloro toluene", kSideChain},
      {"chloro cumene", kSideChain},
      {"nitro styrene", kSideChain},
      {"chloro toluene; water", kSideChain},
      // A prefix that is no carbon group is no ester's or amide's before a
      // parent with an ending (OPSIN reads alpha).
      {"chloro toluene-4-sulfonic acid", kSideChain},
      {"nitro toluene-2-sulfonic acid", kSideChain},
      {"chloro p-toluenesulfonic acid", kSideChain},
      {"fluoro toluene-4-sulfonyl chloride", kSideChain},
      {"sodium chloro toluene-4-sulfonate", kSideChain},
      {"chloro aniline", "Unlocated prefixes before aniline that are not carbon groups"},
      {"nitro aniline hydrochloride",
       "Unlocated prefixes before aniline that are not carbon groups"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"4-chloro toluene", "ClC1=CC=C(C=C1)C"},
      {"alpha-chloro toluene", "ClCC1=CC=CC=C1"},
      {"pentafluoro toluene", "FC1=C(C(=C(C(=C1C)F)F)F)F"},
      {"trifluoro toluene", "FC(C1=CC=CC=C1)(F)F"},
      {"methyl aniline", "CNC1=CC=CC=C1"},
      {"methyl toluene-4-sulfonate", "COS(=O)(=O)C1=CC=C(C=C1)C"},
      {"methyl p-toluenesulfonate", "COS(=O)(=O)C1=CC=C(C=C1)C"},
      {"methyl p-toluenesulfonamide", "CNS(=O)(=O)C1=CC=C(C=C1)C"},
      {"chloroethyl toluene-4-sulfonate", "ClCCOS(=O)(=O)C1=CC=C(C=C1)C"},
      {"alpha-chloro toluene-4-sulfonic acid", "ClCC1=CC=C(C=C1)S(=O)(=O)O"},
      {"3-chloro toluene-4-sulfonic acid", "ClC1=C(C=CC(=C1)C)S(=O)(=O)O"},
      {"chloro benzene", "ClC1=CC=CC=C1"},
      {"methyl benzoate", "COC(=O)C1=CC=CC=C1"},
      {"bromo acetic acid", "BrCC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(SideChainParentReadings, LocatedAndSideChainFormsRead) {
  const NameCase cases[] = {
      {"alpha-chlorotoluene", "ClCc1ccccc1"},
      {"α,α-dichlorotoluene", "ClC(Cl)c1ccccc1"},
      {"alpha,alpha,alpha-trifluorotoluene", "FC(F)(F)c1ccccc1"},
      {"alpha-aminotoluene", "NCc1ccccc1"},
      {"4-chlorotoluene", "Clc1ccc(C)cc1"},
      {"p-chlorotoluene", "Clc1ccc(C)cc1"},
      {"o-nitrotoluene", "O=N(=O)c1ccccc1C"},
      {"2,4-dinitrotoluene", "O=N(=O)c1ccc(C)c(c1)N(=O)=O"},
      {"2-chloro-6-nitrotoluene", "Clc1cccc(c1C)N(=O)=O"},
      {"4-aminotoluene", "Nc1ccc(C)cc1"},
      {"2-chlorotoluol", "Clc1ccccc1C"},
      {"4-nitrocumene", "O=N(=O)c1ccc(cc1)C(C)C"},
      {"p-chlorocumene", "Clc1ccc(cc1)C(C)C"},
      // By hand (OPSIN reads no alpha locant on cumene): cumyl chloride.
      {"alpha-chlorocumene", "ClC(C)(C)c1ccccc1"},
      {"beta-nitrostyrene", "O=N(=O)C=Cc1ccccc1"},
      {"alpha-methylstyrene", "CC(=C)c1ccccc1"},
      {"4-chlorostyrene", "Clc1ccc(cc1)C=C"},
      {"2,4-dichlorostyrene", "Clc1ccc(C=C)c(Cl)c1"},
      {"2,4-dimethylstyrene", "Cc1ccc(C=C)c(C)c1"},
      {"2,3,4,5,6-pentafluorostyrene", "Fc1c(F)c(F)c(C=C)c(F)c1F"},
      // Located prefixes fill the methyl: the chloro can only be the ring's,
      // at its first free place as on the benzenes with one group.
      {"chloro-alpha,alpha,alpha-trifluorotoluene", "Clc1ccccc1C(F)(F)F"},
      // Three copies of one halogen: the trihalomethyl group, as
      // "trifluorotoluene" (benzotrifluoride) is used.
      {"trifluorotoluene", "FC(F)(F)c1ccccc1"},
      {"trichlorotoluene", "ClC(Cl)(Cl)c1ccccc1"},
      {"tribromotoluene", "BrC(Br)(Br)c1ccccc1"},
      // Filling the ring is one place for each.
      {"pentafluorotoluene", "Cc1c(F)c(F)c(F)c(F)c1F"},
      {"pentafluorostyrene", "Fc1c(F)c(F)c(C=C)c(F)c1F"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Toluene, alpha-chloro-", "ClCc1ccccc1"},
      {"Toluene, 2,4-dinitro-", "O=N(=O)c1ccc(C)c(c1)N(=O)=O"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// A suffix without a locant after toluene, cumene or styrene: the ring
// (o-, m- or p-) and the side chain both take it ("toluenesulfonic acid" is
// used for the p-isomer and for the mixture, "sodium cumenesulfonate" for the
// ring isomers); OPSIN puts it on the side chain. The located forms read, and
// a group written before the blank of an ester is the ester's.
TEST(SideChainParentReadings, UnlocatedSuffixAfterSideChainParentFails) {
  constexpr const char* message =
      "Unlocated suffix after a benzene parent with a carbon side chain: its place on the ring";
  const FailCase failures[] = {
      {"toluenesulfonic acid", message},    {"toluenesulfonyl chloride", message},
      {"sodium toluenesulfonate", message}, {"toluenethiol", message},
      {"sodium cumenesulfonate", message},  {"styrenesulfonic acid", message},
      {"toluenedisulfonic acid", message},  {"methyl chlorotoluene-4-sulfonate", kSideChain},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"p-toluenesulfonic acid", "Cc1ccc(cc1)S(=O)(=O)O"},
      {"4-toluenesulfonic acid", "Cc1ccc(cc1)S(=O)(=O)O"},
      {"toluene-4-sulfonic acid", "Cc1ccc(cc1)S(=O)(=O)O"},
      {"toluene-alpha-thiol", "SCc1ccccc1"},
      {"cumene-4-sulfonic acid", "CC(C)c1ccc(cc1)S(=O)(=O)O"},
      {"4-styrenesulfonic acid", "C=Cc1ccc(cc1)S(=O)(=O)O"},
      {"methyl p-toluenesulfonate", "COS(=O)(=O)c1ccc(C)cc1"},
      {"butyl p-toluenesulfonate", "CCCCOS(=O)(=O)c1ccc(C)cc1"},
      {"methyl toluene-4-sulfonate", "COS(=O)(=O)c1ccc(C)cc1"},
      // A hyphen for the blank of the ester.
      {"methyl-p-toluenesulfonate", "COS(=O)(=O)c1ccc(C)cc1"},
      {"ethyl-toluene-4-sulfonate", "CCOS(=O)(=O)c1ccc(C)cc1"},
      {"sodium p-toluenesulfonate", "Cc1ccc(cc1)S(=O)(=O)[O-].[Na+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A phenyl group run on before ethylene or acetylene with unlocated prefixes
// before it: the prefixes may be the ring's or the chain's ("methylphenyl-
// ethylene" is 2-vinyltoluene, alpha- or beta-methylstyrene), as before
// ethane or acetic acid. By hand; OPSIN puts them on the chain
// (alpha-methylstyrene, 1-phenylpropyne).
TEST(SideChainParentReadings, UnlocatedPrefixesBeforePhenylEthyleneFail) {
  constexpr const char* message = "on the ring (o-, m- or p-) or on the chain is not named";
  const FailCase failures[] = {
      {"methylphenylethylene", message},
      {"chlorophenylethylene", message},
      {"chlorophenylacetylene", message},
      {"methylphenylacetylene", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"1-methyl-1-phenylethylene", "CC(=C)c1ccccc1"},
      {"(4-chlorophenyl)ethylene", "Clc1ccc(cc1)C=C"},
      {"(4-methylphenyl)acetylene", "Cc1ccc(cc1)C#C"},
      {"phenylethylene", "C=Cc1ccccc1"},
      {"phenylacetylene", "C#Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
