// One unlocated prefix on a parent that fixes its own group but not the
// prefix's place: a benzene ring with a characteristic group (benzoic acid,
// phenol, benzaldehyde, benzonitrile, benzamide, benzenesulfonic acid, a ring
// ketone) and a chain acid named by a trivial stem with unlike free carbons.
// Each unlocated name is sold as several isomers and fails; a locant, a
// Greek letter, o/m/p, a multiplier that fills every place, places all
// alike, one free place or a group taken by the parent's nitrogen keep the
// reading. Expected structures are OPSIN's (nitro with the five-bond nitrogen
// the reader gives it) unless a comment says otherwise.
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
const char* const kKetone = "Unlocated prefix on a ring ketone";
const char* const kChain = "Unlocated prefix on a chain acid named by a trivial name";

TEST(LonePrefixGroupRingReadings, PrefixOnRingWithOneGroupFails) {
  const FailCase failures[] = {
      {"chlorobenzoic acid", kRing},
      {"aminobenzoic acid", kRing},
      {"methylbenzoic acid", kRing},
      {"tert-butylbenzoic acid", kRing},
      {"methyl aminobenzoate", kRing},
      {"aminobenzoic acid ethyl ester", kRing},
      {"sodium chlorobenzoate", kRing},
      {"nitrophenol", kRing},
      {"chlorophenol", kRing},
      {"methoxyphenol", kRing},
      {"sodium nitrophenolate", kRing},
      {"hydroxybenzaldehyde", kRing},
      {"chlorobenzaldehyde", kRing},
      {"aminobenzonitrile", kRing},
      {"methoxybenzamide", kRing},
      {"chlorobenzamide", kRing},
      {"acetylbenzamide", kRing},
      {"chlorobenzoyl chloride", kRing},
      {"chlorobenzenethiol", kRing},
      {"chlorobenzophenone", kRing},
      // The suffix waits with the prefix and takes the first place.
      {"chlorobenzenesulfonic acid", kRing},
      {"sodium aminobenzenesulfonate", kRing},
      {"nitrobenzenesulfonyl chloride", kRing},
      // Two groups of the parent with unlike free places between them.
      {"chloroisophthalic acid", kRing},
      // The anion alone, and a trivial methylbenzene parent with a group.
      {"hydroxybenzoate", kRing},
      {"aminobenzoate", kRing},
      {"chloro-o-toluic acid", kRing},
      {"bromo-o-tolunitrile", kRing},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  for (const char* cas : {"Benzenamine, chloro-"}) {
    ExpectFailureWithText(UninvertCasName(cas).c_str(), kRing);
  }
}

TEST(LonePrefixGroupRingReadings, PrefixOnRingKetoneFails) {
  // The ring's three places and the side chain's carbon.
  const FailCase failures[] = {
      {"methylacetophenone", kKetone},
      {"chloroacetophenone", kKetone},
      {"hydroxyacetophenone", kKetone},
      {"aminoacetophenone", kKetone},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(LonePrefixGroupRingReadings, NamedOrFixedPlacesKeep) {
  const NameCase cases[] = {
      {"4-aminobenzoic acid", "Nc1ccc(cc1)C(=O)O"},
      {"p-aminobenzoic acid", "Nc1ccc(cc1)C(=O)O"},
      {"m-nitrobenzoic acid", "OC(=O)c1cccc(c1)N(=O)=O"},
      {"methyl 4-chlorobenzoate", "COC(=O)c1ccc(Cl)cc1"},
      {"sodium 4-aminobenzoate", "[Na+].Nc1ccc(cc1)C(=O)[O-]"},
      {"4-nitrophenol", "Oc1ccc(cc1)N(=O)=O"},
      {"3-nitrobenzaldehyde", "O=Cc1cccc(c1)N(=O)=O"},
      {"4'-methylacetophenone", "CC(=O)c1ccc(C)cc1"},
      {"alpha-bromoacetophenone", "BrCC(=O)c1ccccc1"},
      // A multiplier that fills the ring, places all alike, no suffix group.
      {"pentachlorophenol", "Oc1c(Cl)c(Cl)c(Cl)c(Cl)c1Cl"},
      {"pentafluorobenzoic acid", "OC(=O)c1c(F)c(F)c(F)c(F)c1F"},
      {"nitroterephthalic acid", "OC(=O)c1ccc(C(=O)O)c(c1)N(=O)=O"},
      {"methylhydroquinone", "Cc1cc(O)ccc1O"},
      {"chlorobenzene", "Clc1ccccc1"},
      {"nitrobenzene", "O=N(=O)c1ccccc1"},
      // By hand: the lowest free place of a ring without a suffix group, and
      // carbon groups on the parent's nitrogen, as before.
      {"chloro-o-xylene", "Cc1cccc(Cl)c1C"},
      {"methylaniline", "CNc1ccccc1"},
      {"methylbenzamide", "CNC(=O)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Benzoic acid, 4-amino-, ethyl ester", "CCOC(=O)c1ccc(N)cc1"},
      {"Phenol, 4-nitro-", "Oc1ccc(cc1)N(=O)=O"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

TEST(LonePrefixGroupRingReadings, CarbonGroupBeforeOneWordAnionIsTheEster) {
  // The group before an anion run together is the ester's, not an unlocated
  // prefix of the ring; a prefix of the anion itself still needs its place.
  const NameCase cases[] = {
      {"ethylbenzoate", "CCOC(=O)c1ccccc1"},
      {"phenylbenzoate", "O=C(Oc1ccccc1)c1ccccc1"},
      {"methylanthranilate", "COC(=O)c1ccccc1N"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"chlorobenzoate", kRing},
      {"methylchlorobenzoate", "reads both as an ester without its blank"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(LonePrefixGroupRingReadings, NumberedGroupBeforeDiazenylPlacesTheGroup) {
  // The one number before a bracketed aryl and diazenyl is the place of the
  // whole group on the ring (methyl red, Sudan I).
  const NameCase cases[] = {
      {"2-(4-dimethylaminophenyl)diazenylbenzoic acid", "CN(C)c1ccc(cc1)N=Nc1ccccc1C(=O)O"},
      {"3-(4-methylphenyl)diazenylbenzoic acid", "Cc1ccc(cc1)N=Nc1cccc(c1)C(=O)O"},
      {"4-(4-chlorophenyl)diazenylphenol", "Clc1ccc(cc1)N=Nc1ccc(O)cc1"},
      {"1-(phenyl)diazenylnaphthalen-2-ol", "Oc1ccc2ccccc2c1N=Nc1ccccc1"},
      // The number inside the bracket stays the diazenyl's own.
      {"4-(2-phenyldiazenyl)benzoic acid", "OC(=O)c1ccc(cc1)N=Nc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"(4-methylphenyl)diazenylbenzoic acid", kRing},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(LonePrefixGroupRingReadings, PrefixOnTrivialChainAcidFails) {
  const FailCase failures[] = {
      {"chloropropionic acid", kChain},
      {"hydroxypropionic acid", kChain},
      {"hydroxybutyric acid", kChain},
      {"bromovaleric acid", kChain},
      {"hydroxycaproic acid", kChain},
      {"methyl chloropropionate", kChain},
      {"ethyl hydroxybutyrate", kChain},
      {"methyl aminocaproate", kChain},
      {"ethylmercaptopropionic acid", kChain},
      // By hand: vigabatrin is 4-aminohex-5-enoic acid; the gamma places the
      // amino group only, and the vinyl has C2, C3 and C4 open.
      {"Vinyl gamma-aminobutyric acid", kChain},
      {"vinyl-gamma-aminobutyric acid", kChain},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  ExpectFailureWithText(UninvertCasName("Butyric acid, chloro-").c_str(), kChain);
}

// The anion word after a cation, or standing alone, holds the acid's
// prefixes: the same rule as for the acid.
TEST(LonePrefixGroupRingReadings, PrefixOnTrivialChainAcidAnionFails) {
  const FailCase failures[] = {
      {"sodium hydroxybutyrate", kChain},
      {"potassium hydroxypropionate", kChain},
      {"calcium hydroxybutyrate", kChain},
      {"sodium aminobutyrate", kChain},
      {"lithium chlorobutyrate", kChain},
      {"sodium aminocaproate", kChain},
      // By hand: the drug is 4-phenylbutyrate, not the 2-phenyl acid's salt.
      {"sodium phenylbutyrate", kChain},
      {"ammonium hydroxybutyrate", kChain},
      // The cation after the anion.
      {"hydroxybutyrate sodium", kChain},
      {"chloropropionate", kChain},
      {"hydroxybutyrate", kChain},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"sodium 2-hydroxybutyrate", "[Na+].CCC(O)C(=O)[O-]"},
      {"sodium beta-hydroxybutyrate", "[Na+].CC(O)CC(=O)[O-]"},
      {"potassium 3-chloropropionate", "[K+].ClCCC(=O)[O-]"},
      {"sodium chloroacetate", "[Na+].ClCC(=O)[O-]"},
      {"chloroacetate", "ClCC(=O)[O-]"},
      {"sodium trichloroacetate", "[Na+].ClC(Cl)(Cl)C(=O)[O-]"},
      // By hand: C2 is the one place an ethyl leaves the chain as named.
      {"sodium ethylbutyrate", "[Na+].CCC(CC)C(=O)[O-]"},
      // In one word a carbon group before the anion may be the ester's
      // (pivoxil butyrate).
      {"pivaloyloxymethylbutyrate", "CCCC(=O)OCOC(=O)C(C)(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(LonePrefixGroupRingReadings, NamedOrFixedChainPlacesKeep) {
  const NameCase cases[] = {
      {"2-chloropropionic acid", "CC(Cl)C(=O)O"},
      {"alpha-chloropropionic acid", "CC(Cl)C(=O)O"},
      {"beta-hydroxybutyric acid", "CC(O)CC(=O)O"},
      {"ethyl 2-bromopropionate", "CCOC(=O)C(C)Br"},
      {"sodium gamma-hydroxybutyrate", "[Na+].OCCCC(=O)[O-]"},
      {"4-amino-5-hexenoic acid", "NC(CCC(=O)O)C=C"},
      // One free carbon.
      {"chloroacetic acid", "ClCC(=O)O"},
      {"ethyl chloroacetate", "CCOC(=O)CCl"},
      {"sodium chloroacetate", "[Na+].ClCC(=O)[O-]"},
      {"trichloroacetic acid", "ClC(Cl)(Cl)C(=O)O"},
      // By hand: an ethyl on C3 or C4 would lengthen the chain, so C2 is the
      // one place (2-ethylbutanoic acid).
      {"ethylbutyric acid", "CCC(CC)C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
