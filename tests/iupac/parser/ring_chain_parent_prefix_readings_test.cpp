// One unlocated prefix on the benzene ring of a trivial parent made of the
// ring and a side chain (cinnamic, hydrocinnamic, mandelic, tropic, atropic,
// hydratropic and benzilic acid, cinnamaldehyde, chalcone, stilbene, tolan,
// azobenzene, benzotrifluoride): the ring's free places 2, 3 and 4 are
// unlike and each isomer is sold, so the name fails as "chlorobenzoic acid"
// does, in every form of the parent (ester, salt, acyl chloride, amide,
// nitrile, CAS inverted). A locant, o/m/p, a Greek letter on the chain, or
// a multiplier that fills the ring keep the reading. Expected structures are
// OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include <string>

#include "parser_test_util.h"

namespace {

using XqIUPAC::UninvertCasName;
using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

const char* const kRing = "Unlocated prefix on a benzene ring with a characteristic group";

TEST(RingChainParentPrefixReadings, PrefixOnSideChainParentRingFails) {
  const FailCase failures[] = {
      {"chlorocinnamic acid", kRing},
      {"hydroxycinnamic acid", kRing},
      {"nitrocinnamic acid", kRing},
      {"methoxycinnamaldehyde", kRing},
      {"bromocinnamaldehyde", kRing},
      {"chlorocinnamonitrile", kRing},
      {"chlorocinnamamide", kRing},
      {"chlorohydrocinnamic acid", kRing},
      {"hydroxymandelic acid", kRing},
      {"chloromandelonitrile", kRing},
      {"methyltropic acid", kRing},
      {"chloroatropic acid", kRing},
      {"chlorohydratropic acid", kRing},
      {"chlorobenzilic acid", kRing},
      {"nitrochalcone", kRing},
      {"methoxychalcone", kRing},
      {"methylstilbene", kRing},
      {"hydroxystilbene", kRing},
      {"chlorotolan", kRing},
      {"chloroazobenzene", kRing},
      {"chlorobenzotrifluoride", kRing},
      {"nitrobenzotrifluoride", kRing},
      {"chlorobenzotrichloride", kRing},
      // A ring group is a prefix like any other (alpha-phenylcinnamic acid
      // is as common as the 4-phenyl compound).
      {"phenylcinnamic acid", kRing},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(RingChainParentPrefixReadings, PrefixFailsInEveryFormOfTheParent) {
  const FailCase failures[] = {
      {"methyl methoxycinnamate", kRing},         {"ethyl chlorocinnamate", kRing},
      {"chlorocinnamic acid ethyl ester", kRing}, {"sodium chlorocinnamate", kRing},
      {"chlorocinnamoyl chloride", kRing},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  for (const char* cas : {"Cinnamic acid, chloro-", "Mandelic acid, hydroxy-"})
    ExpectFailureWithText(UninvertCasName(cas).c_str(), kRing);
}

TEST(RingChainParentPrefixReadings, NamedOrFilledPlacesKeep) {
  const NameCase cases[] = {
      {"4-chlorocinnamic acid", "ClC1=CC=C(C=CC(=O)O)C=C1"},
      {"p-methoxycinnamaldehyde", "COC1=CC=C(C=CC=O)C=C1"},
      {"3,4-dimethoxycinnamic acid", "COC=1C=C(C=CC(=O)O)C=CC1OC"},
      {"alpha-methylcinnamic acid", "CC(C(=O)O)=CC1=CC=CC=C1"},
      {"alpha-bromocinnamaldehyde", "BrC(C=O)=CC1=CC=CC=C1"},
      {"alpha-phenylcinnamic acid", "C1(=CC=CC=C1)C(C(=O)O)=CC1=CC=CC=C1"},
      {"methyl 4-methoxycinnamate", "COC1=CC=C(C=CC(=O)OC)C=C1"},
      {"ethyl 4-chlorocinnamate", "ClC1=CC=C(C=CC(=O)OCC)C=C1"},
      {"4-chlorocinnamic acid ethyl ester", "C(C)OC(C=CC1=CC=C(C=C1)Cl)=O"},
      {"sodium 4-chlorocinnamate", "ClC1=CC=C(C=CC(=O)[O-])C=C1.[Na+]"},
      {"4-chlorocinnamoyl chloride", "ClC1=CC=C(C=CC(=O)Cl)C=C1"},
      {"3-chlorohydrocinnamic acid", "ClC=1C=C(CCC(=O)O)C=CC1"},
      {"4-hydroxymandelic acid", "OC1=CC=C(C(C(=O)O)O)C=C1"},
      {"4-methyltropic acid", "CC1=CC=C(C(C(=O)O)CO)C=C1"},
      {"4-chlorobenzilic acid", "ClC1=CC=C(C(C(=O)O)(O)C2=CC=CC=C2)C=C1"},
      {"4-chlorobenzotrifluoride", "ClC1=CC=C(C=C1)C(F)(F)F"},
      {"4-methylstilbene", "CC1=CC=C(C=C1)C=CC1=CC=CC=C1"},
      {"2-chlorotolan", "ClC1=C(C=CC=C1)C#CC1=CC=CC=C1"},
      {"4-aminoazobenzene", "NC1=CC=C(C=C1)N=NC1=CC=CC=C1"},
      // OPSIN's, without the E it gives the chalcone bond that the name
      // leaves open.
      {"4-nitrochalcone", "O=N(=O)C1=CC=C(C=C1)C=CC(=O)C1=CC=CC=C1"},
      // Five copies fill the ring.
      {"pentafluorocinnamic acid", "FC1=C(C(=C(C(=C1C=CC(=O)O)F)F)F)F"},
      // The parents themselves.
      {"cinnamic acid", "OC(=O)C=CC1=CC=CC=C1"},
      {"chalcone", "O=C(C=CC1=CC=CC=C1)C1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Cinnamic acid, 4-chloro-", "ClC1=CC=C(C=CC(=O)O)C=C1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

const char* const kCopies = "Unlocated copies of one group on a ring";

// Several copies of one group on stilbene or chalcone may go to either
// ring at any of its places, as copies on cinnamic acid go to any places of
// its ring; a prefix on styrene oxide or stilbene oxide may go to the ring
// (2-, 3- or 4-) or to the oxirane.
TEST(RingChainParentPrefixReadings, OpenPlacesOnStilbeneAndOxidesFail) {
  const FailCase failures[] = {
      {"dimethoxystilbene", kCopies},
      {"dibromostilbene", kCopies},
      {"trihydroxystilbene", kCopies},
      {"dichlorostilbene", kCopies},
      {"dimethylstilbene", kCopies},
      {"tetraphenylstilbene", kCopies},
      {"dimethoxychalcone", kCopies},
      {"dichlorostyrene oxide", kCopies},
      // As on benzoic and cinnamic acid.
      {"dichlorobenzoic acid", kCopies},
      {"dimethoxycinnamic acid", kCopies},
      {"chlorostyrene oxide", kRing},
      {"chlorostilbene oxide", kRing},
      {"nitrostyrene oxide", kRing},
      {"methylstyrene oxide", kRing},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(RingChainParentPrefixReadings, NamedOrFilledPlacesOnStilbeneAndOxidesKeep) {
  const NameCase cases[] = {
      {"3,5-dimethoxystilbene", "COC=1C=C(C=C(C1)OC)C=CC1=CC=CC=C1"},
      {"4,4'-dimethoxystilbene", "COC1=CC=C(C=C1)C=CC1=CC=C(C=C1)OC"},
      // Resveratrol.
      {"3,4',5-trihydroxystilbene", "OC=1C=C(C=C(C1)O)C=CC1=CC=C(C=C1)O"},
      {"4-chlorostyrene oxide", "ClC1=CC=C(C2CO2)C=C1"},
      {"styrene oxide", "C1C(C2=CC=CC=C2)O1"},
      {"stilbene oxide", "C1(=CC=CC=C1)C1C(C2=CC=CC=C2)O1"},
      {"alpha-methylstyrene oxide", "CC1(CO1)C1=CC=CC=C1"},
      // Five copies fill the ring.
      {"pentafluorostilbene", "FC1=C(C(=C(C(=C1F)F)F)F)C=CC1=CC=CC=C1"},
      {"pentafluorostyrene oxide", "FC1=C(C(=C(C(=C1C1CO1)F)F)F)F"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(RingChainParentPrefixReadings, PlainSideChainsKeepTheirRules) {
  // Toluene, styrene and cumene keep their own message; an alkyl on
  // cinnamic acid or cinnamaldehyde keeps its message for the alpha carbon.
  const FailCase failures[] = {
      {"chlorotoluene", "benzene parent with a carbon side chain"},
      {"chlorostyrene", "benzene parent with a carbon side chain"},
      {"methylcinnamic acid", "the alpha carbon and the ring are both in use"},
      {"hexylcinnamaldehyde", "the alpha carbon and the ring are both in use"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
