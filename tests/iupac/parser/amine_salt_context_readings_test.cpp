// Amines named with groups run together, the hydride runs of silanes, the
// groups of guanidine and of N-bonded ring groups, counted hydrohalides,
// quaternary salt words and the messages of salts that do not balance.
// Expected structures are OPSIN's of the name, or of the name written out
// where a comment says so; names whose meaning is not clear must fail with
// a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Two plain alkyls run together before "benzylamine" are the nitrogen's
// (N,N-dimethylbenzylamine, as the base is sold); one alone may be the
// alpha carbon's and fails as before. Two cycloalkyl copies before
// "methylamine" name the tertiary amine as often as the primary one.
TEST(AmineSaltContextReadings, GroupsRunTogetherBeforeAnAmine) {
  const NameCase cases[] = {
      {"dimethylbenzylamine", "CN(CC1=CC=CC=C1)C"},
      {"diethylbenzylamine", "C(C)N(CC1=CC=CC=C1)CC"},
      // As N-ethyl-N-methylbenzylamine.
      {"ethylmethylbenzylamine", "C(C)N(C)CC1=CC=CC=C1"},
      {"dimethylbenzylamine hydrochloride", "Cl.CN(C)CC1=CC=CC=C1"},
      // Unchanged: the located and the bracketed forms, benzhydrylamine.
      {"N,N-dicyclohexylmethylamine", "C1(CCCCC1)N(C1CCCCC1)C"},
      {"(dicyclohexylmethyl)amine", "C1(CCCCC1)C(C1CCCCC1)N"},
      {"diphenylmethylamine", "C1(=CC=CC=C1)C(C1=CC=CC=C1)N"},
      {"N,N-dimethylbenzylamine", "CN(C)CC1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"methylbenzylamine", "Unlocated prefixes on a benzyl ring"},
      {"dicyclohexylmethylamine", "Two cycloalkyl groups run together with methyl"},
      {"dicyclopentylmethylamine", "Two cycloalkyl groups run together with methyl"},
      {"dicyclohexylmethylammonium chloride", "Two cycloalkyl groups run together with methyl"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Copies of one ring group before a silane's, germane's or stannane's last
// open-chain group are its central atom's ("diphenylmethylsilane" is
// methyldiphenylsilane); brackets keep the nested group.
TEST(AmineSaltContextReadings, RingCopiesBeforeATetrelHydride) {
  const NameCase cases[] = {
      // As methyldiphenylsilane, methyldiphenylgermane,
      // dicyclohexyl(methyl)silane, ethenyldiphenylsilane and
      // ethyldiphenylsilane.
      {"diphenylmethylsilane", "C[SiH](C1=CC=CC=C1)C1=CC=CC=C1"},
      {"diphenylmethylgermane", "C[GeH](C1=CC=CC=C1)C1=CC=CC=C1"},
      {"dicyclohexylmethylsilane", "C[SiH](C1CCCCC1)C1CCCCC1"},
      {"diphenylvinylsilane", "C(=C)[SiH](C1=CC=CC=C1)C1=CC=CC=C1"},
      {"diphenylethylsilane", "C(C)[SiH](C1=CC=CC=C1)C1=CC=CC=C1"},
      // Unchanged.
      {"(diphenylmethyl)silane", "C1(=CC=CC=C1)C(C1=CC=CC=C1)[SiH3]"},
      {"triphenylmethylsilane", "C[Si](c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"diphenylmethylchlorosilane", "C[Si](Cl)(c1ccccc1)c1ccccc1"},
      {"diphenylmethylphosphine", "CP(c1ccccc1)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Copies of one group on guanidine take one nitrogen each; two unlike
// groups may share one and fail, as on urea.
TEST(AmineSaltContextReadings, UnlikeGroupsOnGuanidine) {
  const NameCase cases[] = {
      // As 1,3-dimethylguanidine.
      {"dimethylguanidine", "CNC(=N)NC"},
      {"N-benzyl-N'-methylguanidine", "C(C1=CC=CC=C1)NC(=N)NC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"benzylmethylguanidine", "Two unlike unlocated groups on guanidine"},
      {"ethylmethylguanidine", "Two unlike unlocated groups on guanidine"},
      {"ethylmethylurea", "Two unlike unlocated groups on urea"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Unlocated groups before piperidino, morpholino or piperazino may be the
// ring's, on carbons that are not alike, or the parent's: the name fails
// rather than put them beside the ring nitrogen.
TEST(AmineSaltContextReadings, UnlocatedGroupsBeforeNBondedRingGroups) {
  const NameCase cases[] = {
      {"2,2-diphenyl-4-(piperidinomethyl)-1,3-dioxolane",
       "C1(=CC=CC=C1)C1(OCC(O1)CN1CCCCC1)C1=CC=CC=C1"},
      {"2,2-diphenyl-4-piperidinomethyl-1,3-dioxolane",
       "C1(=CC=CC=C1)C1(OCC(O1)CN1CCCCC1)C1=CC=CC=C1"},
      // As 1-benzyl-4-methylpiperidine and 1-benzylpiperidine.
      {"4-methylpiperidinomethylbenzene", "C(C1=CC=CC=C1)N1CCC(CC1)C"},
      {"piperidinomethylbenzene", "C(C1=CC=CC=C1)N1CCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"Diphenylpiperidinomethyldioxolan", "before a ring group bonded through its nitrogen"},
      {"methylpiperidinomethylbenzene", "before a ring group bonded through its nitrogen"},
      {"diphenylmorpholinoethane", "before a ring group bonded through its nitrogen"},
      {"methylpiperazinoaniline", "before a ring group bonded through its nitrogen"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Each counted hydrogen chloride, bromide or iodide takes a basic nitrogen
// of the base; hydrogen fluoride keeps its own count.
TEST(AmineSaltContextReadings, CountedHydrohalidesNeedBasicNitrogens) {
  const NameCase cases[] = {
      {"ethylenediamine dihydrochloride", "Cl.Cl.C(CN)N"},
      {"4,4'-oxydianiline dihydrochloride", "Cl.Cl.O(C1=CC=C(N)C=C1)C1=CC=C(N)C=C1"},
      {"triethylamine trihydrofluoride", "F.F.F.C(C)N(CC)CC"},
      {"1,2-Ethanediamine, hydrochloride (1:2)", "Cl.Cl.C(CN)N"},
      {"triethylamine hydrochloride", "Cl.C(C)N(CC)CC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* const message = "more hydrogen halides than the base has basic nitrogens";
  const FailCase failures[] = {
      {"ethylamine dihydrochloride", message},      {"pyridine dihydrochloride", message},
      {"triethylamine dihydrobromide", message},    {"methylamine trihydrochloride", message},
      {"Ethanamine, hydrochloride (1:2)", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Quaternary salt words other than "methiodide" fail with a message that
// names the forms that read; an alkyl nitrate after a base names the
// quaternary nitrate, not the base beside the ester.
TEST(AmineSaltContextReadings, QuaternarySaltWords) {
  const NameCase cases[] = {
      // By hand: N-methylpyridinium iodide and bromide.
      {"pyridine methiodide", "C[n+]1ccccc1.[I-]"},
      {"pyridine methyl bromide", "C[n+]1ccccc1.[Br-]"},
      // By hand: the ester is nitric acid's, beside no base.
      {"methyl nitrate", "CON(=O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* const word = "Quaternary salt words other than \"methiodide\"";
  const FailCase failures[] = {
      {"atropine methobromide", word},
      {"pyridine ethiodide", word},
      {"pyridine methochloride", word},
      {"atropine methonitrate", word},
      {"atropine methyl nitrate", "An alkyl nitrate named after a base"},
      {"pyridine methyl nitrate", "An alkyl nitrate named after a base"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Salts that do not balance say why: an acid named with an uncounted
// cation leaves its count open; a cation other than a metal is not called
// one.
TEST(AmineSaltContextReadings, SaltMessages) {
  const NameCase cases[] = {
      {"Phosphoric acid, ammonium salt (1:3)", "P(=O)([O-])([O-])[O-].[NH4+].[NH4+].[NH4+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* const count = "the name does not say how many the cation takes";
  const FailCase failures[] = {
      {"Phosphoric acid, ammonium salt", count},
      {"Sulfuric acid, ammonium salt", count},
      {"Phosphoric acid, sodium salt", count},
      {"pyridine ammonium salt", "The cation of the salt has no acid group"},
      {"urea ammonium salt", "The cation of the salt has no acid group"},
      {"choline chloride calcium salt", "The metal of the salt has no acid group"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// One unlocated alkyl on an amine's chain with several places that keep
// the chain fails ("methylhexaneamine" is the trivial name of
// 4-methylhexan-2-amine); one place, or a locant, reads.
TEST(AmineSaltContextReadings, LoneAlkylOnAnAmineChain) {
  const NameCase cases[] = {
      {"methylpropanamine", "CC(CN)C"},
      {"4-methylhexan-2-amine", "CC(CC(C)N)CC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* const message = "Unlocated alkyl group on the chain of an amine";
  const FailCase failures[] = {
      {"methylhexaneamine", message},
      {"methylhexanamine", message},
      {"methylbutanamine", message},
      {"methylhexan-2-amine", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// "ethanolammonium" read word by word would put the nitrogen on the
// hydroxy carbon: refused. A hydroxyalkyl group named as one keeps its
// reading.
TEST(AmineSaltContextReadings, AmmoniumRunOntoAnAlcohol) {
  const NameCase cases[] = {
      {"2-hydroxyethylammonium chloride", "[Cl-].OCC[NH3+]"},
      {"(hydroxymethyl)trimethylammonium chloride", "[Cl-].OC[N+](C)(C)C"},
      {"ethanolamine hydrochloride", "Cl.C(O)CN"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* const message = "An ammonium word run onto an alcohol's name";
  const FailCase failures[] = {
      {"ethanolammonium chloride", message},
      {"propanolammonium chloride", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
